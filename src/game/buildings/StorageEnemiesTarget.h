#pragma once

#include "engine/runtime/Component.h"
#include "game/contracts/IEnemyTarget.h"

namespace eh {

class DependencyContainer;

// The main storage as monsters hunt it: many may raid it at once, and its stats (the storage's
// MainBuildStorageStats) hand what they steal to the biting monster. It is the location's
// MainBuildTarget from its first frame.
class StorageEnemiesTarget : public Component, public IEnemyTarget {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    bool multiTargeting = true;
    HeroStats* stats = nullptr;
    Collider* volume = nullptr;

    bool MultiTargeting() const override { return multiTargeting; }
    IEnemy* CurrencyEnemy() const override { return currencyEnemy_; }
    void SetCurrencyEnemy(IEnemy* enemy) override { currencyEnemy_ = enemy; }
    Node* TargetTransform() const override { return node(); }
    Collider* TargetCollider() const override { return volume; }
    HeroStats* PlayerStats() const override { return stats; }

    void Awake() override;
    void Start() override;

private:
    IEnemy* currencyEnemy_ = nullptr;
};

}  // namespace eh
