/*
 * Fills and searches the list of night monsters. The controller builds an instance and Reserve
 * puts it to sleep, because an inactive node is what marks it as free.
 */
#include "game/enemies/EnemiesPool.h"

#include "engine/runtime/Node.h"
#include "game/config/EnemiesStorage.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"

namespace eh {

void EnemiesPool::CreatePool() {
    for (EnemyType type : AllValues<EnemyType>()) {
        if (type == EnemyType::None) continue;
        // A failed creation ends only this kind's loop; the next kind is still tried.
        for (int i = 0; i < kInstancesPerKind; ++i)
            if (!CreateNewEnemy(type)) break;
    }
}

Enemy* EnemiesPool::CreateNewEnemy(EnemyType enemyType) {
    const EnemyStorageItem* entry = enemiesStorageSO ? enemiesStorageSO->GetEnemyItem(enemyType) : nullptr;
    if (!entry || !controller) return nullptr;
    Enemy* enemy = controller->InstantiateEnemy(*entry);
    if (!enemy) return nullptr;
    EnemiesPoolList.push_back(enemy);
    enemy->Reserve();
    enemy->EnemyType = enemyType;
    return enemy;
}

Enemy* EnemiesPool::GetFreeEnemy(EnemyType enemyType) {
    for (Enemy* enemy : EnemiesPoolList)
        if (enemy->EnemyType == enemyType && !enemy->GetNode().ActiveSelf()) return enemy;
    // The new instance is still inactive here; Release brings it into play.
    return CreateNewEnemy(enemyType);
}

}  // namespace eh
