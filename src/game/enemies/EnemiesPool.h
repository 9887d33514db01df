#pragma once

#include <vector>

#include "game/core/Enums.h"

namespace eh {

class Enemy;
class EnemiesController;
class EnemiesStorage;

// Every monster instance ever made for the night attacks. An instance is free while its node is
// inactive; a request for a kind with none free makes one more. Nothing is ever destroyed.
class EnemiesPool {
public:
    static constexpr int kInstancesPerKind = 5;

    EnemiesStorage* enemiesStorageSO = nullptr;
    EnemiesController* controller = nullptr;
    std::vector<Enemy*> EnemiesPoolList;

    // kInstancesPerKind of every catalogued kind, in the order of EnemyType.
    void CreatePool();
    // None when the catalogue has no entry for the kind.
    Enemy* CreateNewEnemy(EnemyType enemyType);
    // The first free instance of the kind in creation order, else a new one.
    Enemy* GetFreeEnemy(EnemyType enemyType);
};

}  // namespace eh
