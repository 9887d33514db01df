#pragma once

#include <string>
#include <vector>

#include "engine/storage/DataNode.h"
#include "game/config/EnemiesBalance.h"
#include "game/core/Enums.h"

namespace eh {

// One monster kind: the zone kind whose unlocking brings it, its template and its icon.
struct EnemyStorageItem {
    eh::EnemyType EnemyType = eh::EnemyType::None;
    eh::ZoneVariant ZoneVariant = eh::ZoneVariant::None;
    std::string Template;  // the scene template the enemy pools instantiate
    std::string EnemyIcon;
};

// The monster catalogue and its balance.
class EnemiesStorage {
public:
    std::vector<EnemyStorageItem> enemies;
    eh::EnemiesBalance EnemiesBalance;

    // The first entry of that kind, or none.
    const EnemyStorageItem* GetEnemyItem(EnemyType enemyType) const;
    // The icon of the first entry of that kind; empty when the kind is not listed.
    std::string GetEnemyIcon(EnemyType enemyType) const;
    // For each variant in order, the kind of the first entry with that variant, each kind once.
    std::vector<EnemyType> GetEnemiesForZones(const std::vector<ZoneVariant>& zoneVariants) const;

    static EnemiesStorage FromData(const DataNode& data);
};

}  // namespace eh
