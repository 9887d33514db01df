#pragma once

#include "game/core/IBoosterPlayerState.h"

namespace eh::test {

// The facts the booster store asks for, set by the test.
struct FakeBoosterPlayerState : IBoosterPlayerState {
    bool freeTaken = false;
    bool tutorial = false;
    float health = 1.0f;

    bool PickUpFreeBooster() const override { return freeTaken; }
    bool InTutorialLocation() const override { return tutorial; }
    float HeroHealthFraction() const override { return health; }
};

}  // namespace eh::test
