#pragma once

#include <vector>

#include "game/core/CombatEnums.h"
#include "game/core/Enums.h"

namespace eh {

class HeroStats;
class IEnemyTarget;
class Node;

// A monster as the camp's defenders, spears and storages see it. The monster itself (Enemy, with
// its navigation agent and state machine) lives above everything that fights it.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual Node* EnemyNode() const = 0;
    virtual HeroStats* SpiderStats() const = 0;
    virtual eh::EnemyType GetEnemyType() const = 0;
    virtual eh::EnemyState GetEnemyState() const = 0;
    // Whether its navigation agent is enabled (a burrowing or dead monster's is not).
    virtual bool IsAgentEnabled() const = 0;
    // Bone nodes thrown spears stick to; may be empty.
    virtual const std::vector<Node*>& Bones() const = 0;
    // Read by the towers' guns.
    virtual bool TurrelTarget() const = 0;

    // Applies the damage to its health and remembers who dealt it, unless None.
    virtual void GetDamage(int damage, AttackerType attackerType) = 0;
    // The target it walks to and bites; none drops it.
    virtual void ChangeTarget(IEnemyTarget* target) = 0;
    // The marker shown while a defender aims at it.
    virtual void ShowEnemyTargetedContainer(bool show) = 0;
    // Loot taken by biting the main storage, handed back when it dies.
    virtual void AddStolenResource(ResourceType type, int count) = 0;

    // Its health, 0 without stats.
    int Health() const;
};

}  // namespace eh
