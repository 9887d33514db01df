#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/storage/DataNode.h"
#include "game/config/BalanceProperty.h"
#include "game/config/BuildRewardProperty.h"
#include "game/core/BuildResources.h"
#include "game/core/Enums.h"

namespace eh {

class GameParameters;

// Which properties a building type raises.
struct BuildBalance {
    eh::BuildType BuildType = eh::BuildType::None;
    std::vector<BalanceProperty> balanceProperties;
    std::vector<EquipType> equipTypes;

    const BalanceProperty* GetProperty(PlayerPropertyType propertyType) const;
};

// The cost table of a building type: entry i is the price of going from level i to level i + 1.
struct BuildUpgrade {
    eh::BuildType BuildType = eh::BuildType::None;
    std::vector<BuildResources> BuildUpgradeResources;
};

// Every number that grows as buildings are upgraded: property values, costs, wall repairs and the
// advertisement offer. Property values read the base values and the stored building levels through
// the game parameters it belongs to.
class BuildBalances {
public:
    AnimationCurve resourcesRewardCurve;
    std::vector<BuildBalance> buildBalances;
    std::vector<BuildUpgrade> buildUpgrades;
    std::vector<BuildResources> itemResourcesForRepairWalls;  // indexed by gates level

    const GameParameters* gameParameters = nullptr;  // set by the owning GameParameters

    const BuildBalance* GetBuildBalance(BuildType buildType) const;
    std::vector<const BuildBalance*> GetBuildsWithProperty(PlayerPropertyType propertyType) const;

    // Base value plus the contribution of every building at its stored level in the current world.
    float GetCurrencyPropertyValue(PlayerPropertyType propertyType) const;
    // The same with `buildType` one level higher.
    float GetNextPropertyValue(BuildType buildType, PlayerPropertyType propertyType) const;
    // Base value plus the contribution of that one building only.
    float GetCurrencyPropertyValue(BuildType buildType, PlayerPropertyType propertyType) const;
    // One row per property of the building's balance: current value and what its next level adds.
    std::vector<BuildRewardProperty> GetRewardPropertiesForPanel(BuildType buildType) const;

    // The cost table; an empty table (and an error in the log) when the type has none.
    const std::vector<BuildResources>& GetBuildUpgradeResources(BuildType buildType) const;
    bool HasBuildUpgradeResources(BuildType buildType) const;
    // Repair cost of the walls at a gates level. A level past the table uses its last entry.
    const BuildResources& GetRepairWallResources(int level) const;
    // Share of a level's resource need offered for watching an advertisement.
    float GetADSRewardedResourceCount(int level) const;

    static BuildBalances FromData(const DataNode& data);

private:
    // `raisedBuild` is evaluated one level higher (BuildType::None: no building is raised).
    float PropertyValue(PlayerPropertyType propertyType, BuildType raisedBuild) const;
    float Contribution(const BalanceProperty& property, int level) const;
    int StoredLevel(BuildType buildType) const;
    // A type listed twice counts once: its first balance stands for it.
    bool IsFirstOfItsType(std::size_t index) const;
};

}  // namespace eh
