#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/buildings/ISurvivorWorker.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/Enums.h"
#include "game/hero/HeroToolSet.h"
#include "game/survivors/SurvivorState.h"

namespace eh {

class AnimationController;
class Collider;
class DependencyContainer;
class GameStorage;
class IMine;
class MainStorageUnloading;
class MineDetector;
class NavMeshAgent;
class PlayerStorage;
class SurvivorAttacker;
class SurvivorInventory;
class SurvivorStats;

// A worker of a main storage: walks to the nearest free mine of its resource, mines it, carries the
// load home, unloads and goes back; idles when there is nothing it may mine. Monsters it hits turn on
// it; its health can fall to 0, but it never stops working.
class Survivor : public Component, public IEnemyTarget, public ISurvivorWorker {
public:
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;

    SurvivorState survivorState = SurvivorState::Mine;
    ResourceType miningResource = ResourceType::Wood;
    ResourceType secondMiningResource = ResourceType::None;
    StorageType targetStorage = StorageType::None;
    std::vector<eh::HeroToolSet> heroToolSets;
    NavMeshAgent* agent = nullptr;
    AnimationController* animationController = nullptr;
    Node* packagePoint = nullptr;
    SurvivorInventory* survivorInventory = nullptr;
    SurvivorAttacker* survivorAttacker = nullptr;
    MineDetector* mineDetector = nullptr;
    std::vector<Node*> survivorSkins;
    SurvivorStats* survivorStats = nullptr;
    Collider* targetCollider = nullptr;
    Node* loadModel = nullptr;  // the bundle on its back, shown while it carries something
    bool multiTargeting = true;

    eh::HeroToolType HeroToolType = eh::HeroToolType::None;
    IMine* agentTarget = nullptr;
    float maxMoveSpeed = 1.5f;
    float speedScalar = 1.5f;
    MainStorageUnloading* mainStorageUnloading = nullptr;
    IEnemy* ShootTarget = nullptr;
    float angleToMine = 0.0f;
    glm::vec3 directionToMine{0.0f};

    // What this survivor has done since the game started, for the run report.
    int minedCount = 0;
    int unloadedCount = 0;
    int lostCount = 0;

    static constexpr float kStatePeriod = 0.3f;
    static constexpr int kYieldPerHit = 3;

    void StartSurvivour() override;
    void ChangeState(SurvivorState state);
    void StartMine();
    void StopMine();
    void ChangeTools(eh::HeroToolType type);
    void Push(const glm::vec3& direction);

    SurvivorInventory* GetSurvivorInventory() const { return survivorInventory; }
    Node* PackagePoint() const { return packagePoint; }
    IMine* GetAgentTarget() const { return agentTarget; }
    StorageType TargetStorage() const { return targetStorage; }
    const eh::HeroToolSet* HeroToolSet() const;
    bool ScenarioRunning() const { return IsRoutineRunning(scenario_); }
    bool IsMining() const { return IsRoutineRunning(mining_); }

    // One pass of the state loop (the scenario routine runs it every 0.3 s).
    void StateStep();

    // IEnemyTarget
    bool MultiTargeting() const override { return multiTargeting; }
    IEnemy* CurrencyEnemy() const override { return currencyEnemy_; }
    void SetCurrencyEnemy(IEnemy* enemy) override { currencyEnemy_ = enemy; }
    Node* TargetTransform() const override { return node(); }
    Collider* TargetCollider() const override { return targetCollider; }
    HeroStats* PlayerStats() const override;

    // ISurvivorWorker
    PlayerInventory& WorkerInventory() override;
    Node* WorkerPackagePoint() override { return packagePoint; }
    Node* WorkerNode() override { return node(); }
    void ReturnToMine() override { ChangeState(SurvivorState::Mine); }
    void Unloaded(eh::ResourceType resourceType, int count) override;
    void Lost(eh::ResourceType resourceType, int count) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class SurvivorInventory;

    void SurvivorMine();
    void SurvivorFireplace();
    void SurvivorUnLoading();
    IMine* FindMine(ResourceType resourceType) const;
    bool StackFull(ResourceType resourceType) const;
    bool InGame() const;
    void MoveStep();
    void Animate();
    void TurnToMine(float dt);
    void ShowLoad();

    Routine Scenario();
    Routine MiningRoutine();
    Routine HitScan();
    void ProcessMine(IMine& mine);
    void ChangeTools(ResourceType resourceType);
    void ShowLevelTool();
    void EnableToolTrail(bool on);
    // The outfit of the camp's equipment level (the armory's level), the last one beyond it.
    void RefreshSkin(int level);
    int EquipmentLevel() const;

    IEnemy* currencyEnemy_ = nullptr;
    int currentTool_ = -1;
    RoutineHandle scenario_;
    RoutineHandle mining_;
    bool destinationSet_ = false;
    glm::vec3 destination_{0.0f};
};

// The mine a survivor of the location walks to (for the mine registry's busy test).
IMine* TargetOfSurvivor(const Survivor* survivor);

}  // namespace eh
