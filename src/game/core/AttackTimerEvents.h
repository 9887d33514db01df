#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of AttackTimer (the night's countdown bar), apart from it.
struct AttackTimerEvents {
    // Every tick during Night, with the seconds left until daybreak.
    static inline Event<int> UpdateAttackTimerAction;
};

}  // namespace eh
