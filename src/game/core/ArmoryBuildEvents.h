#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of ArmoryBuild, apart from it, so that raising one needs only this header.
struct ArmoryBuildEvents {
    // Raises the armory by the given number of levels' worth of progress (a weapon taken from a stand).
    static inline Event<int> LevelUpAction;
};

}  // namespace eh
