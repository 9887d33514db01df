#pragma once

namespace eh {

class Collider;
class HeroStats;
class IEnemy;
class Node;

// What monsters hunt: the hero, survivors, fence sections, traps and the main storage. Registered
// in the location's EnemiesTarget under its TargetCollider.
class IEnemyTarget {
public:
    virtual ~IEnemyTarget() = default;
    // Several monsters may pick this target at once.
    virtual bool MultiTargeting() const = 0;
    // The monster currently assigned to this target; set and cleared by monsters.
    virtual IEnemy* CurrencyEnemy() const = 0;
    virtual void SetCurrencyEnemy(IEnemy* enemy) = 0;
    // Where monsters walk to.
    virtual Node* TargetTransform() const = 0;
    // What monsters bite.
    virtual Collider* TargetCollider() const = 0;
    // The target's health.
    virtual HeroStats* PlayerStats() const = 0;
};

}  // namespace eh
