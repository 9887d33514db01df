#pragma once

#include "game/contracts/HeroStats.h"

namespace eh {

class DependencyContainer;
class Fence;

// The health of one fence section: full health is the wall strength of the camp's current level;
// a section bitten to 0 breaks.
class FenceStats : public HeroStats {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    Fence* fence = nullptr;

    void Config() override;
    void SetHealth(int health) override;
    void Damage(int count, IEnemy* damager) override;
};

}  // namespace eh
