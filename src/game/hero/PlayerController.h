#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/Enums.h"
#include "game/core/IHero.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/hero/HeroToolSet.h"
#include "game/hero/PlayerStats.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class GameStorage;
class ResourcesStorage;
class BoosterStorage;
class CharacterMover;
class AnimationController;
class Attacker;
class Collider;
class PlayerTrigger;
class MineDetector;
class IMine;
class IEnemy;
class Node;

// The hero: follows the joystick, faces monsters in war mode, holds and shows its tools, outfits and
// spear, is placed at spawn and teleport points, respawns on death, takes boosters and mines. Monsters
// hunt it as one of their targets.
class PlayerController : public Component, public IHero, public IEnemyTarget, public PlayerControllerEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    BoosterStorage* boosterStorageSO = nullptr;

    bool IsMove = true;
    eh::HeroToolType HeroToolType = eh::HeroToolType::None;
    eh::HeroToolSet* HeroToolSet = nullptr;
    bool groundedPlayer = false;
    CharacterMover* characterController = nullptr;
    LayerMask blockMineLayerMask = 0;
    float multiplayMining = 1.0f;
    Node* PointUpgradeTools = nullptr;
    AnimationController* animatorController = nullptr;
    Attacker* attacker = nullptr;
    Node* playerBodyContainer = nullptr;
    Node* cameraPivot = nullptr;
    PlayerTrigger* playerTrigger = nullptr;
    MineDetector* mineDetector = nullptr;
    Node* PackagePoint = nullptr;

    Node* HeroNode() const override;
    Node* BackpackPoint() const override;
    Node* UpgradeToolsPoint() const override { return PointUpgradeTools ? PointUpgradeTools : HeroNode(); }
    std::vector<eh::HeroToolSet> heroToolSets;
    std::vector<Node*> survivorSkins;
    std::vector<Node*> spearBackLevels;
    Node* moveParticle = nullptr;  // shown while the joystick is held
    float gravityValue = -9.81f;
    glm::vec3 playerVelocity{0.0f};
    float maxMoveSpeed = 1.0f;
    glm::vec3 moveVector{0.0f};
    float speedScalar = 1.0f;
    bool freezeeMove = false;
    Node* cameraPivotMover = nullptr;
    IMine* PlayerTarget = nullptr;
    Node* ShootTarget = nullptr;
    // The hero as a monsters' target: its own node, the monster after it now, whether several may
    // pick it at once (designer flag), its health.
    Node* targetTransform = nullptr;
    IEnemy* currencyEnemy = nullptr;
    bool multiTargeting = true;
    eh::PlayerStats* playerStats = nullptr;

    bool MultiTargeting() const override { return multiTargeting; }
    IEnemy* CurrencyEnemy() const override { return currencyEnemy; }
    void SetCurrencyEnemy(IEnemy* enemy) override { currencyEnemy = enemy; }
    Node* TargetTransform() const override { return targetTransform; }
    // What monsters bite: the hero's body capsule.
    Collider* TargetCollider() const override;
    eh::PlayerStats* PlayerStats() const override { return playerStats; }

    // Mining working fields
    bool inMining = false;
    bool completeMine = false;
    IMine* minAngleMine = nullptr;
    float minAngle = 999.0f;
    float nearDistance = 999.0f;
    float distance = 999.0f;
    float angleToMine = 0.0f;
    glm::vec3 directionToMine{0.0f};

    // The current value of a hero property; defaults to the balance of the configuration.
    std::function<float(PlayerPropertyType)> propertyValue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Tools and models
    void ChangeTools(eh::HeroToolType type);
    void ChangeTools(ResourceType resource);
    eh::HeroToolSet* GetToolsForResource(ResourceType resource);
    eh::HeroToolSet* GetToolsOfType(eh::HeroToolType type);
    void SetLevelTool();
    void SetSpearLevel(int unused);
    void LoadSurvivorSkin(int level);
    void EnableToolTrail(bool on);

    void MovePlayerToPoint(Node* point, bool parented);
    void Push(const glm::vec3& direction);
    void OnDeath();
    void StartFreezeMove(float delay);
    void BoostPlayer(BoosterType type);
    bool MiningBoostRunning() const { return miningBoost_; }

    // Mining
    void StartMine();
    void StopMine();
    bool CanMining() const;
    bool MiningRunning() const { return IsRoutineRunning(mineRoutine_); }

    // Level life cycle (the game manager's events)
    void PrepareToLevel();
    void Prepare();

    Node* CameraFollowPoint() const { return cameraPivotMover; }
    float PropertyValue(PlayerPropertyType type) const;
    float BaseSpeed() const;
    bool InGame() const;

private:
    void MovementStep();
    void FaceMoveDirection(const glm::vec3& joystickDirection);
    void TurnToShootTarget();
    void ForgetDeadEnemy();
    void RegisterAsEnemyTarget();
    void UpdateWarAnimation(const glm::vec2& joystickDirection);
    void CheckMiningTarget();
    void UpdateMoveParticle(bool moving);
    int BasicBuildLevel(BuildType type) const;
    void ProcessedMine(IMine* mine);
    bool MineBlocked(const glm::vec3& from, const glm::vec3& direction) const;

    Routine MiningRoutine();
    Routine HitPass(float duration);
    Routine FreezeRoutine();
    Routine MiningBoostRoutine(float multiplay, float duration);

    RoutineHandle mineRoutine_;
    RoutineHandle freezeRoutine_;
    bool miningBoost_ = false;
    std::vector<std::pair<IMine*, float>> hitMap_;
};

}  // namespace eh
