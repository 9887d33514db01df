#pragma once

// Trap: a spot on the ground the player builds and upgrades by paying into it piece by piece. A
// built trap hurts every monster standing on it; monsters attack it too, and one brought to 0
// health is destroyed until its repair price is paid.

#include <vector>

#include "engine/runtime/Component.h"
#include "game/contracts/DropRhythm.h"
#include "game/contracts/IDrop.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class BuildsStorage;
class Collider;
class DependencyContainer;
class LocationZones;
class PlayerStorage;
class StatusBar;
class TrapStats;

class Trap : public Component, public IDrop, public IEnemyTarget, private DropReceiver {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    BuildsStorage* buildsStorageSO = nullptr;

    eh::TrapType TrapType = eh::TrapType::Trap_01;
    int TrapLevel = 0;  // 0: not built
    eh::WorldType worldType = eh::WorldType::Basic;
    // Entry L: the price from level L to L + 1; the last entry's index is the highest level.
    std::vector<BuildUpgradeResources> buildUpgradeResources;
    // Entry L: the price of mending a destroyed trap of level L.
    std::vector<BuildUpgradeResources> buildRepairResources;
    StatusBar* statusBarBuild = nullptr;
    StatusBar* repairStatusBuild = nullptr;
    Node* buildBody = nullptr;
    Node* currencyBuildBody = nullptr;
    std::vector<IEnemy*> enemiesInZone;
    TrapStats* trapStats = nullptr;
    Node* targetTransform = nullptr;
    Collider* targetCollider = nullptr;  // what monsters bite, and the hero's drop volume
    bool multiTargeting = false;
    IEnemy* currencyEnemy = nullptr;

    std::vector<int> healthByLevel;  // its full health at each level; the stats' own when empty
    int trapDamage = 5;              // the same at every level
    float damageDistance = 2.0f;     // monsters this close take the damage
    float damagePeriod = 0.5f;       // real seconds between blows

    // Monsters its blows brought to 0 health.
    int kills = 0;
    int hits = 0;  // blows dealt to monsters since the game started (for the run report)

    // Drop target
    void Init() override;
    void StartDrop() override;
    void StopDrop() override;

    // Enemy target
    bool MultiTargeting() const override { return multiTargeting; }
    IEnemy* CurrencyEnemy() const override { return currencyEnemy; }
    void SetCurrencyEnemy(IEnemy* enemy) override { currencyEnemy = enemy; }
    Node* TargetTransform() const override { return targetTransform; }
    Collider* TargetCollider() const override { return targetCollider; }
    HeroStats* PlayerStats() const override;

    void AddEnemyToZone(IEnemy* enemy);
    void RemoveEnemyFromZone(IEnemy* enemy);
    void LevelUp(int next);
    void LoadData();
    void EnableTrap(bool enable);
    void RepairTrap();
    void DestroyTrap();
    void UpdateBody(int level);
    void SaveData();

    bool IsDestroyed() const;
    int HighestLevel() const { return static_cast<int>(buildUpgradeResources.size()) - 1; }
    // One pass of the damage routine over the monsters on the trap.
    void HurtEnemiesInZone();

    void OnEnable() override;
    void OnDisable() override;

private:
    LocationZones* Location() const;
    void ApplyLevelHealth();
    const std::vector<BuildUpgradeResources>& DeliveryList() const;
    BuildUpgradeResources* DeliveryEntry();
    const BuildUpgradeResources* DeliveryEntry() const;
    void ShowUpgradeBar();
    void ShowRepairBar();
    void RefreshBars();
    void PriceCompleted();
    void ClearDelivered(std::vector<BuildUpgradeResources>& prices);
    Routine TrapRoutine();

    // The price as the shared drop rhythm pays it.
    glm::vec3 DropReferencePoint() const override;
    Node* DropFlightTarget() override;
    int DropNeedCount() const override;
    DropNeed DropNeedAt(int index) const override;
    void BookDrop(int index, int count) override;
    bool DropOpen() const override { return !deliveryDone_; }

    DropRhythm rhythm_;
    RoutineHandle trapRoutine_;
    bool repairing_ = false;     // the delivery pays the repair price
    bool deliveryDone_ = false;  // a price was completed: nothing more until the hero comes back
};

}  // namespace eh
