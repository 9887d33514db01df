#pragma once

#include "engine/runtime/Component.h"

namespace eh {

// A named place in a location that scenes and scripts point at (where a trip arrives, where the
// lobby stands). It does nothing itself.
class Teleport : public Component {};

}  // namespace eh
