#pragma once

#include "game/core/IBoosterPlayerState.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;

// Answers the booster store from the player record, the registry's current location and the hero.
class BoosterPlayerState : public IBoosterPlayerState {
public:
    BoosterPlayerState(const PlayerStorage* storage, const DependencyContainer* registry)
        : storage_(storage), registry_(registry) {}

    bool PickUpFreeBooster() const override;
    bool InTutorialLocation() const override;
    float HeroHealthFraction() const override;

private:
    const PlayerStorage* storage_;
    const DependencyContainer* registry_;
};

}  // namespace eh
