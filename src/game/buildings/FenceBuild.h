#pragma once

#include "game/buildings/Build.h"

namespace eh {

// A fence's building: the shared building behaviour and nothing more.
class FenceBuild : public Build {};

}  // namespace eh
