/*
 * Computes what buildings give and cost at their levels. A property value starts from the base
 * value in the game parameters, and each building that lists the property adds its curve evaluated
 * at its stored level; the "next" value runs the same sum with one building a level higher. Costs
 * and wall repairs are plain table lookups with a fallback for a missing entry. FromData checks
 * that the tables are complete but leaves gameParameters unset, and until the owner sets it, base
 * values and levels count as 0.
 */
#include "game/config/BuildBalances.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "game/config/ConfigReaders.h"
#include "game/config/GameParameters.h"

namespace eh {

const BalanceProperty* BuildBalance::GetProperty(PlayerPropertyType propertyType) const {
    for (const auto& property : balanceProperties)
        if (property.PropertyType == propertyType) return &property;
    return nullptr;
}

const BuildBalance* BuildBalances::GetBuildBalance(BuildType buildType) const {
    for (const auto& balance : buildBalances)
        if (balance.BuildType == buildType) return &balance;
    return nullptr;
}

// Scans only the entries before this one, so the result agrees with GetBuildBalance, which also
// settles on the first entry of a type. The cost grows with the list, which is why PropertyValue
// tests for the property first.
bool BuildBalances::IsFirstOfItsType(std::size_t index) const {
    for (std::size_t i = 0; i < index; ++i)
        if (buildBalances[i].BuildType == buildBalances[index].BuildType) return false;
    return true;
}

// The pointers lead into buildBalances and go stale once that vector is changed or the object is
// moved or destroyed.
std::vector<const BuildBalance*> BuildBalances::GetBuildsWithProperty(PlayerPropertyType propertyType) const {
    std::vector<const BuildBalance*> found;
    for (std::size_t i = 0; i < buildBalances.size(); ++i)
        if (IsFirstOfItsType(i) && buildBalances[i].GetProperty(propertyType))
            found.push_back(&buildBalances[i]);
    return found;
}

int BuildBalances::StoredLevel(BuildType buildType) const {
    return gameParameters ? gameParameters->StoredBuildLevel(buildType) : 0;
}

// Curves for durations are written as positive savings and subtracted here, since a shorter time
// is the improvement. With a base of 10 seconds and a curve value of 2, the building brings the
// time to 8.
float BuildBalances::Contribution(const BalanceProperty& property, int level) const {
    const float c = property.BalanceCurve.Evaluate(static_cast<float>(level));
    const bool isTime = gameParameters && gameParameters->IsTime(property.PropertyType);
    return isTime ? -c : c;
}

// If the base is 100 and a building's curve gives 20 at level 2 and 30 at level 3, a stored level
// of 2 yields 120, or 130 when that building is raised. Other buildings count at their stored
// level in both cases, so the difference of the two results is the effect of the upgrade alone.
float BuildBalances::PropertyValue(PlayerPropertyType propertyType, BuildType raisedBuild) const {
    float value = gameParameters ? gameParameters->GetBasePropertyValue(propertyType) : 0.0f;
    // The same walk as GetBuildsWithProperty, without building the list: this runs many times a frame.
    for (std::size_t i = 0; i < buildBalances.size(); ++i) {
        const BuildBalance& balance = buildBalances[i];
        const BalanceProperty* property = balance.GetProperty(propertyType);
        if (!property || !IsFirstOfItsType(i)) continue;
        int level = StoredLevel(balance.BuildType);
        // Raises a local copy; the stored progress is not touched.
        if (balance.BuildType == raisedBuild) ++level;
        value += Contribution(*property, level);
    }
    return value;
}

float BuildBalances::GetCurrencyPropertyValue(PlayerPropertyType propertyType) const {
    return PropertyValue(propertyType, BuildType::None);
}

float BuildBalances::GetNextPropertyValue(BuildType buildType, PlayerPropertyType propertyType) const {
    return PropertyValue(propertyType, buildType);
}

// Unlike the overload without a building, this ignores what other buildings add. A building that
// has no balance or does not list the property yields the bare base value.
float BuildBalances::GetCurrencyPropertyValue(BuildType buildType, PlayerPropertyType propertyType) const {
    float value = gameParameters ? gameParameters->GetBasePropertyValue(propertyType) : 0.0f;
    const BuildBalance* balance = GetBuildBalance(buildType);
    const BalanceProperty* property = balance ? balance->GetProperty(propertyType) : nullptr;
    if (property) value += Contribution(*property, StoredLevel(buildType));
    return value;
}

// Rows follow the order of the building's balanceProperties. Values are totals over all buildings,
// so a row shows the player's real figure and not this building's share.
std::vector<BuildRewardProperty> BuildBalances::GetRewardPropertiesForPanel(BuildType buildType) const {
    std::vector<BuildRewardProperty> rows;
    const BuildBalance* balance = GetBuildBalance(buildType);
    if (!balance) return rows;
    for (const BalanceProperty& property : balance->balanceProperties) {
        const float current = GetCurrencyPropertyValue(property.PropertyType);
        const float next = GetNextPropertyValue(buildType, property.PropertyType);
        const bool isTime = gameParameters && gameParameters->IsTime(property.PropertyType);
        // The third field is a difference and is negative for a time that gets shorter: 9 seconds
        // now and 8 at the next level give -1, with isTime telling the reader that this is a gain.
        rows.push_back({property.PropertyType, current, next - current, isTime});
    }
    return rows;
}

bool BuildBalances::HasBuildUpgradeResources(BuildType buildType) const {
    return std::any_of(buildUpgrades.begin(), buildUpgrades.end(),
                       [&](const BuildUpgrade& upgrade) { return upgrade.BuildType == buildType; });
}

const std::vector<BuildResources>& BuildBalances::GetBuildUpgradeResources(BuildType buildType) const {
    for (const auto& upgrade : buildUpgrades)
        if (upgrade.BuildType == buildType) return upgrade.BuildUpgradeResources;
    Log::Error("building without a cost table: " + std::string(ToString(buildType)));
    // The result is a reference, so the fallback has to outlive the call; a local vector would
    // leave it dangling.
    static const std::vector<BuildResources> none;
    return none;
}

const BuildResources& BuildBalances::GetRepairWallResources(int level) const {
    static const BuildResources nothing;
    // The empty table must be handled before the clamp: last would be -1, and std::clamp requires
    // the lower bound not to exceed the upper.
    if (itemResourcesForRepairWalls.empty()) {
        Log::Error("the wall repair table is empty");
        return nothing;
    }
    const int last = static_cast<int>(itemResourcesForRepairWalls.size()) - 1;
    // With five entries, level 7 uses entry 4 and level -1 uses entry 0.
    return itemResourcesForRepairWalls[std::clamp(level, 0, last)];
}

float BuildBalances::GetADSRewardedResourceCount(int level) const {
    return resourcesRewardCurve.Evaluate(static_cast<float>(level));
}

namespace {

BuildBalance ReadBuildBalance(const DataNode& item) {
    item.OnlyKeys({"BuildType", "balanceProperties", "equipTypes"});
    BuildBalance balance;
    balance.BuildType = item["BuildType"].Enum<BuildType>();
    for (const DataNode& property : item["balanceProperties"].Items())
        balance.balanceProperties.push_back(BalanceProperty::FromData(property));
    // A building without equipTypes keeps an empty list.
    if (auto equip = item.Find("equipTypes")) balance.equipTypes = ReadEnumList<EquipType>(*equip);
    return balance;
}

BuildUpgrade ReadBuildUpgrade(const DataNode& item) {
    item.OnlyKeys({"BuildType", "BuildUpgradeResources"});
    BuildUpgrade upgrade;
    upgrade.BuildType = item["BuildType"].Enum<BuildType>();
    const DataNode levels = item["BuildUpgradeResources"];
    // HasBuildUpgradeResources only looks for the type, so an empty table would pass the
    // completeness check in FromData; it is refused here instead.
    if (levels.Size() == 0) levels.Fail("a cost table needs at least one entry");
    for (const DataNode& level : levels.Items())
        upgrade.BuildUpgradeResources.push_back(ReadBuildResources(level));
    return upgrade;
}

}  // namespace

BuildBalances BuildBalances::FromData(const DataNode& data) {
    data.OnlyKeys({"resourcesRewardCurve", "buildBalances", "buildUpgrades", "itemResourcesForRepairWalls"});
    BuildBalances balances;
    balances.resourcesRewardCurve = ReadCurve(data["resourcesRewardCurve"]);
    for (const DataNode& item : data["buildBalances"].Items())
        balances.buildBalances.push_back(ReadBuildBalance(item));

    const DataNode upgrades = data["buildUpgrades"];
    for (const DataNode& item : upgrades.Items())
        balances.buildUpgrades.push_back(ReadBuildUpgrade(item));
    // After a successful load, the error path of GetBuildUpgradeResources is left for
    // BuildType::None. The check has to follow the loop that fills buildUpgrades.
    RequireEntryForEvery<BuildType>(
        upgrades, [&](BuildType type) { return balances.HasBuildUpgradeResources(type); }, {BuildType::None});

    const DataNode repairs = data["itemResourcesForRepairWalls"];
    for (const DataNode& item : repairs.Items())
        balances.itemResourcesForRepairWalls.push_back(ReadBuildResources(item));
    if (balances.itemResourcesForRepairWalls.empty())
        repairs.Fail("the wall repair table needs at least one entry");
    return balances;
}

}  // namespace eh
