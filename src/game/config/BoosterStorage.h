#pragma once

#include "game/core/Enums.h"

namespace eh {

// The booster catalogue and the running boost, shared by every object that drops or takes a booster.
class BoosterStorage {
public:
    bool BoostIsActive = false;

    // Whether a booster may drop now. No booster drops until the booster catalogue and its drop
    // timing exist.
    bool CanDropNewBooster() const { return false; }
    // The booster a drop of that kind throws.
    BoosterType ReturnTypeBooster(BoosterDropType) const { return BoosterType::Health; }
};

}  // namespace eh
