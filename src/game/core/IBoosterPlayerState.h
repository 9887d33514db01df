#pragma once

namespace eh {

// What the booster store asks of the running game when it decides on a drop: the player record's
// free-booster flag, the current location and the hero's health. The boosters subsystem answers
// for the game; the store allows no drop until it does.
class IBoosterPlayerState {
public:
    virtual ~IBoosterPlayerState() = default;
    // The first booster, which is free, has been taken.
    virtual bool PickUpFreeBooster() const = 0;
    virtual bool InTutorialLocation() const = 0;
    // The hero's health over its maximum, 0 to 1.
    virtual float HeroHealthFraction() const = 0;
};

}  // namespace eh
