/*
 * Builds the monsters' balance record from configuration data and answers the two queries that
 * need more than a curve lookup. FromData starts from the defaults in the class, overwrites what
 * the data holds, and insists on the two curves that shape a night. The record comes out with a
 * null progress pointer, so the getters that use the record's own day work on day 0 until
 * GameData::Bind sets it.
 */
#include "game/config/EnemiesBalance.h"

#include <algorithm>

#include "game/config/BalanceProgress.h"
#include "game/config/ConfigReaders.h"

namespace eh {

// A linear search; with the default empty list no resource is ignored.
bool EnemiesBalance::IsIgnoreResource(ResourceType resourceType) const {
    return std::find(ignoreResources.begin(), ignoreResources.end(), resourceType) != ignoreResources.end();
}

// Before a progress is bound the day counts as 0, so GetBattleDuration and GetSpiderCountInScene
// read their curves at 0 instead of following a null pointer.
int EnemiesBalance::CurrencyDay() const {
    return progress ? progress->CurrencyDay() : 0;
}

namespace {

// The field is both fallback and target: its class default goes in and comes back when the key is
// absent, so the default numbers live only in the header.
void ReadBase(const DataNode& data, std::string_view key, int& value) {
    value = data.Int(key, value);
}

void ReadCurveIfPresent(const DataNode& data, std::string_view key, AnimationCurve& curve) {
    if (auto node = data.Find(key)) curve = ReadCurve(*node);
}

}  // namespace

EnemiesBalance EnemiesBalance::FromData(const DataNode& data) {
    // A new field needs its key in this list as well as a read below.
    data.OnlyKeys({"baseHealth", "healthMultiplierCurve", "baseDamage", "damageMultiplierCurve",
                   "damageMultiplierCurveWalls", "battleDurationCurve", "spidersCountCurve",
                   "ignoreResources", "baseHealthLocation", "healthMultiplierCurveLocation",
                   "baseDamageLocation", "damageMultiplierCurveLocation", "baseBossHealth",
                   "healthBossMultiplierCurve", "baseBossDamage", "damageBossMultiplierCurve",
                   "damageBossMultiplierCurveWalls"});
    EnemiesBalance balance;
    ReadBase(data, "baseHealth", balance.baseHealth);
    ReadBase(data, "baseDamage", balance.baseDamage);
    ReadBase(data, "baseHealthLocation", balance.baseHealthLocation);
    ReadBase(data, "baseDamageLocation", balance.baseDamageLocation);
    ReadBase(data, "baseBossHealth", balance.baseBossHealth);
    ReadBase(data, "baseBossDamage", balance.baseBossDamage);
    ReadCurveIfPresent(data, "healthMultiplierCurve", balance.healthMultiplierCurve);
    ReadCurveIfPresent(data, "damageMultiplierCurve", balance.damageMultiplierCurve);
    ReadCurveIfPresent(data, "damageMultiplierCurveWalls", balance.damageMultiplierCurveWalls);
    ReadCurveIfPresent(data, "healthMultiplierCurveLocation", balance.healthMultiplierCurveLocation);
    ReadCurveIfPresent(data, "damageMultiplierCurveLocation", balance.damageMultiplierCurveLocation);
    ReadCurveIfPresent(data, "healthBossMultiplierCurve", balance.healthBossMultiplierCurve);
    ReadCurveIfPresent(data, "damageBossMultiplierCurve", balance.damageBossMultiplierCurve);
    ReadCurveIfPresent(data, "damageBossMultiplierCurveWalls", balance.damageBossMultiplierCurveWalls);
    // A night without a length or without attackers would be no night at all: both are required.
    balance.battleDurationCurve = ReadCurve(data["battleDurationCurve"]);
    balance.spidersCountCurve = ReadCurve(data["spidersCountCurve"]);
    // Order and duplicates are kept as written; IsIgnoreResource is indifferent to both.
    if (auto ignored = data.Find("ignoreResources"))
        balance.ignoreResources = ReadEnumList<ResourceType>(*ignored);
    return balance;
}

}  // namespace eh
