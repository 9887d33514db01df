#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/tween/TweenHandle.h"
#include "game/config/EnemiesStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/core/CombatEnums.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class BoosterStorage;
class NavAgent;
class HeroStats;
class IEnemyTarget;
class EnemyInventory;
class AnimationController;
class SpiderMine;
class LocationZones;
class EnemiesController;

// A monster: a navigation agent with health, a target it walks to and bites, and a small state
// machine (FindTarget, Move, Attack, Dead, Escape) driven by one routine, with a second routine that
// drops a target no path leads to. Night attackers come out of the pool of EnemiesController; zone
// guards (EnemyIdler) stand at their own place. A killed monster leaves its body as a mine, gives
// back what it stole and goes back to the pool a minute later.
class Enemy : public Component, public IEnemy {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;
    BoosterStorage* boosterStorageSO = nullptr;

    // Authored (EnemySettings of the catalogue entry)
    bool AutoRespawn = true;
    bool hideAfterEscape = true;
    float minAnimationSpeed = 0.6f;
    float distanceMoveFromTarget = 3.5f;
    float distanceStartAttack = 3.5f;
    float angleAttack = 45.0f;
    bool turrelTarget = false;
    float durationFindTarget = 0.3f;
    float durationAttack = 0.7f;
    float durationDead = 0.3f;
    float durationEscape = 0.3f;
    float attacDuration = 0.0f;
    float attackClipLength = 0.0f;
    eh::EnemyType EnemyType = eh::EnemyType::None;

    // Parts
    Node* bodyTransform = nullptr;  // the visible body, moved for rising and burrowing
    Node* facing = nullptr;         // turned toward where it walks and what it bites (its forward is +z)
    SpiderMine* spiderMine = nullptr;
    NavAgent* agent = nullptr;
    HeroStats* spiderStats = nullptr;
    std::vector<Node*> bones;
    EnemyInventory* enemyInventory = nullptr;
    AnimationController* animationController = nullptr;
    Node* enemyTargetContainer = nullptr;
    Node* particleMoveContainer = nullptr;

    // Run time
    eh::EnemyState EnemyState = eh::EnemyState::FindTarget;
    IEnemyTarget* spiderTarget = nullptr;
    glm::vec3 spawnPoint{0.0f};
    bool freezeMove = false;
    bool inAttack = false;
    float distanceToTarget = 0.0f;
    float animationAttackLangth = 0.3f;
    float deleyToAttackTarget = 0.0f;
    int SpiderDamage = 1;
    int spiderDamageWall = 1;
    AttackerType whoAttack = AttackerType::None;
    // Raised when the monster dies.
    Event<> EnemyDeadAction;

    // Takes the catalogue's settings of its kind.
    void ApplySettings(const EnemySettings& settings);
    // The body's mine, which sends the monster back to its pool when it is mined away.
    void AttachBodyMine(SpiderMine* mine);

    virtual void Release(const glm::vec3& position);
    void Reserve();
    void StartEnemy();
    void ChangeState(eh::EnemyState state);
    // Takes its marker off the off-screen indicator, where it has one.
    void RemoveOffscreenMarker();

    // IEnemy
    Node* EnemyNode() const override { return node(); }
    HeroStats* SpiderStats() const override { return spiderStats; }
    eh::EnemyType GetEnemyType() const override { return EnemyType; }
    eh::EnemyState GetEnemyState() const override { return EnemyState; }
    bool IsAgentEnabled() const override;
    const std::vector<Node*>& Bones() const override { return bones; }
    bool TurrelTarget() const override { return turrelTarget; }
    void GetDamage(int damage, AttackerType attackerType) override;
    void ChangeTarget(IEnemyTarget* target) override;
    void ShowEnemyTargetedContainer(bool show) override;
    void AddStolenResource(ResourceType type, int count) override;

    // Whether the target is within reach (the current distance below distanceMoveFromTarget) and
    // in front of it (within angleAttack of its facing).
    bool CanAttack() const;
    glm::vec3 Forward() const;
    // Bites that landed since it was made.
    int LandedBites() const { return landedBites_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    virtual void FindTarget();
    virtual void StateMove();
    virtual void StateDead();
    void StateAttack();
    void StateEscape();

    // Health and damage of a night attacker at the record's day number.
    void CalculateEnemyHelath();
    void DropTarget();
    bool TargetHasHealth() const;
    float DistanceTo(const IEnemyTarget& target) const;
    bool CompletePathTo(const glm::vec3& point) const;
    // Whether the agent can walk close enough to the target to attack it.
    bool CanReachTarget(const IEnemyTarget& target) const;
    void LookAtToTarget();
    LocationZones* Location() const;
    EnemiesController* Controller() const;
    bool InGame() const;
    int CurrencyDay() const;
    void SetAgentEnabled(bool enabled);

    bool releasing_ = false;  // inside Release, while its node wakes

private:
    Routine Behaviour();
    Routine PathCheck();
    Routine Bite();
    Routine ReturnToPool();
    Routine Burrowing();
    void Appear();
    void HideSpider();
    void GiveBackLoot();
    void TryDropBooster();
    void AnimateWalk();
    void TurnToward(const glm::vec3& direction);
    void StopBodyTweens();

    RoutineHandle behaviour_;
    RoutineHandle pathCheck_;
    RoutineHandle bite_;
    RoutineHandle returnToPool_;
    RoutineHandle burrowing_;
    TweenHandle markerTween_;
    glm::vec3 bodyRestPosition_{0.0f};
    bool hiding_ = false;
    bool offscreenMarked_ = false;
    int landedBites_ = 0;
};

}  // namespace eh
