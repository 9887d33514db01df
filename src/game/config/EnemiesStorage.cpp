/*
 * Reads the monster catalogue and answers lookups in it by monster kind or zone variant.
 * EnemiesStorage::FromData walks the entries, hands each optional settings object to
 * EnemySettings::FromData, and reads the balance record last. The lookups scan the entries in file
 * order and take the first match, so the order of the catalogue matters when a kind or variant
 * appears twice.
 */
#include "game/config/EnemiesStorage.h"

#include <algorithm>

namespace eh {

// The pointer refers into the enemies vector, so adding or removing entries can leave it dangling.
const EnemyStorageItem* EnemiesStorage::GetEnemyItem(EnemyType enemyType) const {
    for (const auto& item : enemies)
        if (item.EnemyType == enemyType) return &item;
    return nullptr;
}

std::string EnemiesStorage::GetEnemyIcon(EnemyType enemyType) const {
    const EnemyStorageItem* item = GetEnemyItem(enemyType);
    return item ? item->EnemyIcon : std::string();
}

// With entries (A, zone 1), (B, zone 2), (A, zone 3) and the variants 3, 2, 1 the result is A, B:
// zone 1 leads to A again, which is already listed.
std::vector<EnemyType> EnemiesStorage::GetEnemiesForZones(
    const std::vector<ZoneVariant>& zoneVariants) const {
    std::vector<EnemyType> kinds;
    for (ZoneVariant variant : zoneVariants) {
        auto entry = std::find_if(enemies.begin(), enemies.end(), [variant](const EnemyStorageItem& item) {
            return item.ZoneVariant == variant;
        });
        // A variant that brings no monster is skipped and is not an error.
        if (entry == enemies.end()) continue;
        if (std::find(kinds.begin(), kinds.end(), entry->EnemyType) == kinds.end())
            kinds.push_back(entry->EnemyType);
    }
    return kinds;
}

namespace {

// NonNegativeFloat guards the lower end and the test below the upper one; exactly 0 and exactly 1
// both pass.
void ReadFraction(const DataNode& data, std::string_view key, float& value) {
    value = data.NonNegativeFloat(key, value);
    if (value > 1.0f) data[key].Fail("must lie between 0 and 1");
}

}  // namespace

EnemySettings EnemySettings::FromData(const DataNode& data) {
    data.OnlyKeys({"AutoRespawn", "hideAfterEscape", "minAnimationSpeed", "distanceMoveFromTarget",
                   "distanceStartAttack", "angleAttack", "TurrelTarget", "durationFindTarget",
                   "durationAttack", "durationDead", "durationEscape", "attacDuration", "attackClipLength",
                   "walkSpeed", "colliderRadius"});
    EnemySettings s;
    s.AutoRespawn = data.Bool("AutoRespawn", s.AutoRespawn);
    s.hideAfterEscape = data.Bool("hideAfterEscape", s.hideAfterEscape);
    s.TurrelTarget = data.Bool("TurrelTarget", s.TurrelTarget);
    ReadFraction(data, "minAnimationSpeed", s.minAnimationSpeed);
    ReadFraction(data, "attacDuration", s.attacDuration);
    s.distanceMoveFromTarget = data.PositiveFloat("distanceMoveFromTarget", s.distanceMoveFromTarget);
    s.distanceStartAttack = data.PositiveFloat("distanceStartAttack", s.distanceStartAttack);
    s.angleAttack = data.PositiveFloat("angleAttack", s.angleAttack);
    // The default of 45 passes this test, so the failure is reached only when the key is present
    // and data["angleAttack"] has a node to report.
    if (s.angleAttack > 180.0f) data["angleAttack"].Fail("an angle of at most 180 degrees");
    // Every pause of the behaviour routine must let time pass, or the routine would spin.
    s.durationFindTarget = data.PositiveFloat("durationFindTarget", s.durationFindTarget);
    s.durationAttack = data.PositiveFloat("durationAttack", s.durationAttack);
    s.durationDead = data.PositiveFloat("durationDead", s.durationDead);
    s.durationEscape = data.PositiveFloat("durationEscape", s.durationEscape);
    // Zero has a meaning of its own here, so unlike the durations above this value need not be
    // positive.
    s.attackClipLength = data.NonNegativeFloat("attackClipLength", s.attackClipLength);
    s.walkSpeed = data.PositiveFloat("walkSpeed", s.walkSpeed);
    s.colliderRadius = data.PositiveFloat("colliderRadius", s.colliderRadius);
    return s;
}

EnemiesStorage EnemiesStorage::FromData(const DataNode& data) {
    data.OnlyKeys({"enemies", "EnemiesBalance"});
    EnemiesStorage storage;
    for (const DataNode& entry : data["enemies"].Items()) {
        entry.OnlyKeys({"EnemyType", "ZoneVariant", "Template", "EnemyIcon", "Settings"});
        EnemyStorageItem item;
        item.EnemyType = entry["EnemyType"].Enum<EnemyType>();
        // None is the value of an unset EnemyStorageItem, so a listed monster with that kind could
        // not be told from an empty one.
        if (item.EnemyType == EnemyType::None) entry["EnemyType"].Fail("a monster kind cannot be None");
        item.ZoneVariant = entry["ZoneVariant"].Enum<ZoneVariant>();
        item.Template = entry["Template"].String();
        if (item.Template.empty()) entry["Template"].Fail("empty template name");
        item.EnemyIcon = entry.String("EnemyIcon", "");
        // Without a Settings object the item keeps a default EnemySettings; a partial object
        // overrides just the fields it names.
        if (auto settings = entry.Find("Settings")) item.Settings = EnemySettings::FromData(*settings);
        storage.enemies.push_back(std::move(item));
    }
    // The balance object is required, since it holds the night curves that have no default.
    storage.EnemiesBalance = EnemiesBalance::FromData(data["EnemiesBalance"]);
    return storage;
}

}  // namespace eh
