#pragma once

// Attacker: the automatic spear thrower of the hero, survivors and guns. It keeps the monsters its
// detector reports, picks the nearest one in reach and throws on a fixed rhythm: a wind-up, the
// throw, a recovery.

#include <vector>

#include "engine/math/Curve.h"
#include "engine/runtime/Component.h"
#include "game/core/CombatEnums.h"
#include "game/core/Enums.h"
#include "game/hero/SpearPool.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class BoosterStorage;
class PlayerStorage;
class Collider;
class IEnemy;
class Node;
class Spear;

class Attacker : public Component {
public:
    DependencyContainer* DependencyContainerSO = nullptr;
    GameStorage* GameStorageSO = nullptr;
    BoosterStorage* BoosterStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;

    eh::AttackerType AttackerType = eh::AttackerType::None;
    AnimationCurve shootCurveY;    // height of a thrown spear over the target by the share of the way left
    float multiplayDamage = 1.0f;  // factor on thrown spears; the damage booster raises it
    bool ActiveAttacker = false;
    int ShootDamage = 10;
    float ShootDelay = 1.0f;       // seconds between attacks
    float StartShootDelay = 1.0f;  // share of ShootDelay at which the spear leaves the hand
    int SpearLevel = 0;
    Collider* detectorCollider = nullptr;  // its radius is the attack radius
    Node* shooPoint = nullptr;
    SpearPool spearPool;
    std::vector<IEnemy*> spidersInRadius;  // in order of report
    float nearDistance = 999.0f;
    IEnemy* enemyTarget = nullptr;

    // Monsters its blows and spears brought to 0 health (the run report reads the hero's).
    int kills = 0;

    // Reports a monster in reach.
    void Attack(IEnemy* enemy);
    bool SpidersInRadius() const { return !spidersInRadius.empty(); }
    bool CanAttack() const { return ActiveAttacker; }
    IEnemy* EnemyTarget() const { return enemyTarget; }
    float AttackRadius() const;

    void StartAttackerWork();
    void UpdateTrigger();
    void BoostAttack();
    bool BoostRunning() const { return boostRunning_; }
    // A new spear of the template under the location's spear container, for the pool.
    Spear* InstantiateSpear(const std::string& spearTemplate);
    // Deals the damage to the monster and counts it as a kill when that brings it to 0.
    void DealDamage(IEnemy& enemy, int damage, eh::AttackerType type);

    virtual void Shoot(Node* toPos, int level);
    virtual bool CanShootToTarget(IEnemy* enemy, float distance);
    virtual void OnShoot(IEnemy* /*enemy*/) {}
    // After a blow or a spear of this attacker has dealt its damage.
    virtual void OnHit(IEnemy& /*enemy*/) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool InGame() const;
    int BasicBuildLevel(BuildType type) const;
    bool IsHero() const;

private:
    IEnemy* ChooseTarget();
    void AimAt(IEnemy* best);
    Node* SpearContainer();

    Routine AttackRoutine();
    Routine TriggerRefresh();
    Routine DamageBoost(float multiplay, float duration);

    RoutineHandle attackRoutine_;
    RoutineHandle triggerRefresh_;
    bool boostRunning_ = false;
};

}  // namespace eh
