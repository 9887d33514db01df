/*
 * Tracks the level of each recorded building and the resources paid toward its levels. Payments
 * are nested: building record, then building level, then resource. Reads go through Find and add
 * nothing, while writes go through FindOrAdd, which appends a level 0 record for a building not
 * seen before.
 */
#include "game/save/WorldBuilds.h"

#include "game/save/RecordList.h"

namespace eh {

const WorldBuild* WorldBuilds::Find(BuildType buildType) const {
    return FindRecord(playerBuilds, [&](const WorldBuild& b) { return b.BuildType == buildType; });
}

WorldBuild& WorldBuilds::FindOrAdd(BuildType buildType) {
    return FindOrAddRecord(
        playerBuilds, [&](const WorldBuild& b) { return b.BuildType == buildType; },
        [&] {
            return WorldBuild{buildType, 0, {}};
        });
}

int WorldBuilds::GetBuildCountBuilt() const {
    int count = 0;
    // Having a record is not enough to count: a building that has only received payments has one
    // at level 0.
    for (const auto& build : playerBuilds)
        if (build.BuildLevel > 0) ++count;
    return count;
}

int WorldBuilds::GetBuildLevel(BuildType buildType) const {
    const auto* build = Find(buildType);
    return build ? build->BuildLevel : 0;
}

bool WorldBuilds::IsUnlocked(BuildType buildType) const {
    return GetBuildLevel(buildType) > 0;
}

void WorldBuilds::UpdateBuildLevel(BuildType buildType, int buildLevel) {
    FindOrAdd(buildType).BuildLevel = buildLevel;
}

// Builds fresh price lists from the authored costs, in the same order, and fills in what has been
// paid. The result is a copy, so changing it does not alter the saved payments.
std::vector<BuildUpgradeResources> WorldBuilds::GetBuildUpgradeResources(
    int buildLevel, BuildType buildType, const std::vector<BuildResources>& buildResources) const {
    std::vector<BuildUpgradeResources> prices;
    prices.reserve(buildResources.size());
    for (const auto& cost : buildResources) {
        BuildUpgradeResources price;
        price.inventoryItems.reserve(cost.inventoryItems.size());
        for (const auto& item : cost.inventoryItems) {
            InventoryResourceBuild entry(item.ResourceType, item.Count);
            // Payments are kept per building level and resource, not per cost record. If two cost
            // records both name a resource with 5 paid, each list shows 5.
            entry.CollectedCount = GetCollectedResource(buildLevel, buildType, item.ResourceType);
            price.inventoryItems.push_back(entry);
        }
        prices.push_back(std::move(price));
    }
    return prices;
}

// Walks building, level and resource in turn; a gap at any step means nothing has been paid and
// gives 0.
int WorldBuilds::GetCollectedResource(int buildLevel, BuildType buildType, ResourceType resourceType) const {
    const auto* build = Find(buildType);
    if (!build) return 0;
    const auto* level = FindRecord(build->CollectedResourcesLevel, [&](const CollectedResourceBuild& l) {
        return l.BuildLevel == buildLevel;
    });
    if (!level) return 0;
    const auto* entry = FindCollected(level->CollectedResources, resourceType);
    return entry ? entry->CollectedCount : 0;
}

// Adds to what is already paid: 3 on top of a stored 5 gives 8. buildLevel selects the payment
// list and leaves the building's own BuildLevel unchanged.
void WorldBuilds::AddCollectedResource(int buildLevel, BuildType buildType, ResourceType resourceType,
                                       int count) {
    auto& levels = FindOrAdd(buildType).CollectedResourcesLevel;
    auto& level = FindOrAddRecord(
        levels, [&](const CollectedResourceBuild& l) { return l.BuildLevel == buildLevel; },
        [&] {
            return CollectedResourceBuild{buildLevel, {}};
        });
    FindOrAddCollected(level.CollectedResources, resourceType).CollectedCount += count;
}

}  // namespace eh
