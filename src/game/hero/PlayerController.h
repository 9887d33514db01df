#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"
#include "game/core/IHero.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/hero/HeroToolSet.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class GameStorage;
class ResourcesStorage;
class BoosterStorage;
class CharacterMover;
class AnimationController;
class Attacker;
class PlayerStats;
class PlayerTrigger;
class MineDetector;
class IMine;
class Enemy;
class Node;

// The hero: follows the joystick, faces monsters in war mode, holds and shows its tools, outfits and
// spear, is placed at spawn and teleport points, respawns on death, takes boosters and mines.
class PlayerController : public Component, public IHero, public PlayerControllerEvents {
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
    Node* TargetTransform = nullptr;
    Enemy* CurrencyEnemy = nullptr;
    bool MultiTargeting = true;
    eh::PlayerStats* PlayerStats = nullptr;

    // Mining working fields
    bool inMining = false;
    bool completeMine = false;
    IMine* minAngleMine = nullptr;
    float minAngle = 999.0f;
    float nearDistance = 999.0f;
    float distance = 999.0f;
    float angleToMine = 0.0f;
    glm::vec3 directionToMine{0.0f};

    // Booster settings while the booster catalogue is not there.
    float miningBoosterMultiplay = 2.0f;
    float miningBoosterDuration = 30.0f;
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
    void UpdateWarAnimation(const glm::vec2& joystickDirection);
    void CheckMiningTarget();
    void UpdateMoveParticle(bool moving);
    int BasicBuildLevel(BuildType type) const;
    void ProcessedMine(IMine* mine);
    bool MineBlocked(const glm::vec3& from, const glm::vec3& direction) const;

    Routine MiningRoutine();
    Routine HitPass(float duration);
    Routine FreezeRoutine();
    Routine MiningBoostRoutine(float duration);

    RoutineHandle mineRoutine_;
    RoutineHandle freezeRoutine_;
    bool miningBoost_ = false;
    std::vector<std::pair<IMine*, float>> hitMap_;
};

}  // namespace eh
