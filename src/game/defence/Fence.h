#pragma once

#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/runtime/Component.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class Collider;
class DependencyContainer;
class GameStorage;
class FenceStats;
class MainGates;

// One section of the camp's wall: a target monsters bite. It looks and holds as the main gates'
// level says; at 0 health it breaks, shows its broken model, lets monsters (and the hero) through
// its gap and is no target until repaired.
class Fence : public Component, public IEnemyTarget {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;

    eh::FenceType FenceType = eh::FenceType::First;
    bool Destructed = false;
    // Since the game started: bites taken and breaks (for the run report).
    int bitesTaken = 0;
    int timesBroken = 0;
    MainGates* gates = nullptr;
    Node* destructedFenceModel = nullptr;
    std::vector<Node*> fenceModels;  // one per gates level
    FenceStats* fenceStats = nullptr;
    BuildUpgradeResources RepairResource;
    Collider* targetCollider = nullptr;
    Collider* solidCollider = nullptr;  // what stops the hero while the section stands
    // Where a monster stands to bite the section: outside the wall, on ground monsters walk (the
    // section's own ground is closed to them while it stands). The section's node when unset.
    Node* bitePoint = nullptr;
    bool multiTargeting = false;
    // The ground the section closes on the navigation mesh, in world space.
    NavBox navBox;

    void Init();
    void OnDestructed();
    void Repair();
    void UpdateBody();
    void SetNeedsResources();
    void SaveGates();
    int NavAreaId() const { return navAreaId_; }

    // IEnemyTarget
    bool MultiTargeting() const override { return multiTargeting; }
    IEnemy* CurrencyEnemy() const override { return currencyEnemy_; }
    void SetCurrencyEnemy(IEnemy* enemy) override { currencyEnemy_ = enemy; }
    Node* TargetTransform() const override { return bitePoint ? bitePoint : node(); }
    Collider* TargetCollider() const override { return targetCollider; }
    HeroStats* PlayerStats() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBroken(bool broken);
    int GatesLevel() const;

    IEnemy* currencyEnemy_ = nullptr;
    int navAreaId_ = -1;
};

}  // namespace eh
