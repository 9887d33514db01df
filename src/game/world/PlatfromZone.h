#pragma once

#include "game/world/Zone.h"

namespace eh {

// A zone with no behaviour of its own.
class PlatfromZone : public Zone {};

}  // namespace eh
