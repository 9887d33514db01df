#pragma once

#include "game/core/Enums.h"

namespace eh {

// One row of a building panel's reward list.
struct BuildRewardProperty {
    eh::PlayerPropertyType PlayerPropertyType = eh::PlayerPropertyType::Health;
    float CurrencyValue = 0;  // the value now
    float NextValue = 0;      // what the next level adds: next value minus current value
    bool IsTime = false;      // a duration, where smaller is better
};

}  // namespace eh
