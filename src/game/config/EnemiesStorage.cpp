#include "game/config/EnemiesStorage.h"

#include <algorithm>

namespace eh {

const EnemyStorageItem* EnemiesStorage::GetEnemyItem(EnemyType enemyType) const {
    for (const auto& item : enemies)
        if (item.EnemyType == enemyType) return &item;
    return nullptr;
}

std::string EnemiesStorage::GetEnemyIcon(EnemyType enemyType) const {
    const EnemyStorageItem* item = GetEnemyItem(enemyType);
    return item ? item->EnemyIcon : std::string();
}

std::vector<EnemyType> EnemiesStorage::GetEnemiesForZones(
    const std::vector<ZoneVariant>& zoneVariants) const {
    std::vector<EnemyType> kinds;
    for (ZoneVariant variant : zoneVariants) {
        auto entry = std::find_if(enemies.begin(), enemies.end(), [variant](const EnemyStorageItem& item) {
            return item.ZoneVariant == variant;
        });
        if (entry == enemies.end()) continue;
        if (std::find(kinds.begin(), kinds.end(), entry->EnemyType) == kinds.end())
            kinds.push_back(entry->EnemyType);
    }
    return kinds;
}

EnemiesStorage EnemiesStorage::FromData(const DataNode& data) {
    data.OnlyKeys({"enemies", "EnemiesBalance"});
    EnemiesStorage storage;
    for (const DataNode& entry : data["enemies"].Items()) {
        entry.OnlyKeys({"EnemyType", "ZoneVariant", "Template", "EnemyIcon"});
        EnemyStorageItem item;
        item.EnemyType = entry["EnemyType"].Enum<EnemyType>();
        if (item.EnemyType == EnemyType::None) entry["EnemyType"].Fail("a monster kind cannot be None");
        item.ZoneVariant = entry["ZoneVariant"].Enum<ZoneVariant>();
        item.Template = entry["Template"].String();
        if (item.Template.empty()) entry["Template"].Fail("empty template name");
        item.EnemyIcon = entry.String("EnemyIcon", "");
        storage.enemies.push_back(std::move(item));
    }
    storage.EnemiesBalance = EnemiesBalance::FromData(data["EnemiesBalance"]);
    return storage;
}

}  // namespace eh
