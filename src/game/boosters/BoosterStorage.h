#pragma once

// BoosterStorage: the booster catalogue and the running boost.
// (Started with what the hero and the game manager need; the booster code fills in the rest.)

namespace eh {

class BoosterStorage {
public:
    bool BoostIsActive = false;
};

}  // namespace eh
