#pragma once

// Attacker: the automatic spear thrower of the hero, survivors and guns.
// (Started with what the hero's mining reads; the combat code fills in the rest.)

#include <algorithm>
#include <vector>

#include "engine/runtime/Component.h"

namespace eh {

class Enemy;

class Attacker : public Component {
public:
    bool ActiveAttacker = false;
    std::vector<Enemy*> spidersInRadius;
    Enemy* enemyTarget = nullptr;

    // Reports a monster in reach.
    void Attack(Enemy* enemy) {
        if (std::find(spidersInRadius.begin(), spidersInRadius.end(), enemy) == spidersInRadius.end())
            spidersInRadius.push_back(enemy);
    }
    bool SpidersInRadius() const { return !spidersInRadius.empty(); }
    bool CanAttack() const { return ActiveAttacker; }
    Enemy* EnemyTarget() const { return enemyTarget; }
};

}  // namespace eh
