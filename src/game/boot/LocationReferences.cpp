/*
 * Checks the cross references inside one built location and stops at the first one that does not
 * hold. CheckLocationReferences runs the checks in order, unique indices first, because the mine
 * and list checks look a zone up by its index and could not tell two zones with the same one
 * apart. A fault is raised at the authored entry where the builder knows it, and otherwise under
 * the object's name. The zones, mines and buildings are only read here.
 */
#include "game/boot/LocationReferences.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/contracts/NeedBuild.h"
#include "game/core/SceneBuilder.h"
#include "game/resources/Mine.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// Returns the first match in list order, or null; CheckUniqueZoneIndices depends on it being the
// first.
const Zone* ZoneWithIndex(const std::vector<Zone*>& zones, int index) {
    for (const Zone* zone : zones)
        if (zone->ZoneIndex == index) return zone;
    return nullptr;
}

// The authored entry of a setting of a built object (the object itself when it was built otherwise).
[[noreturn]] void FailAtSetting(const SceneBuilder& builder, const Node& node, std::string_view key,
                                const std::string& problem) {
    if (const DataNode* settings = builder.SettingsOf(node)) {
        // A key that was left out has no entry of its own, so the fault falls back to the object's
        // whole entry.
        if (auto value = settings->Find(key)) value->Fail(problem);
        settings->Fail(problem);
    }
    // Not built from data: name the object instead.
    throw DataError("object '" + node.name + "'", "", problem);
}

void CheckUniqueZoneIndices(const std::vector<Zone*>& zones, const SceneBuilder& builder) {
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Zone* first = ZoneWithIndex(zones, zones[i]->ZoneIndex);
        // The lookup finds at least the zone itself, so first is not null here. With indices 4, 7,
        // 7 the third zone gets the second back, and the third is reported as the repeat.
        if (first != zones[i])
            FailAtSetting(builder, zones[i]->GetNode(), "ZoneIndex",
                          "ZoneIndex " + std::to_string(zones[i]->ZoneIndex) + " is already the index of " +
                              first->GetNode().name);
    }
}

void CheckMineZones(const Node& location, const std::vector<Zone*>& zones, const SceneBuilder& builder) {
    for (const Mine* mine : location.GetComponentsInChildren<Mine>(true)) {
        // A negative index means the mine names no zone; it is then placed by where it stands, so
        // there is nothing to check.
        if (mine->zoneIndex < 0 || ZoneWithIndex(zones, mine->zoneIndex)) continue;
        FailAtSetting(builder, mine->GetNode(), "zone",
                      "no zone of this location has the ZoneIndex " + std::to_string(mine->zoneIndex));
    }
}

// A zone that waits for a building this location does not have never opens.
void CheckZoneLocks(const Node& location, const std::vector<Zone*>& zones, const SceneBuilder& builder) {
    const std::vector<Build*> builds = location.GetComponentsInChildren<Build>(true);
    for (const Zone* zone : zones) {
        if (!zone->needBuild) continue;
        const BuildType needed = zone->needBuild->BuildType;
        const bool present = std::any_of(builds.begin(), builds.end(),
                                         [needed](const Build* b) { return b->BuildType == needed; });
        if (present) continue;
        // FailAtSetting looks up a single key, but the building type lies one level deeper, inside
        // needBuild, so the path is walked here.
        const DataNode* settings = builder.SettingsOf(zone->GetNode());
        const std::string problem =
            "this location has no building of the BuildType '" + std::string(ToString(needed)) + "'";
        if (settings) (*settings)["needBuild"]["BuildType"].Fail(problem);
        throw DataError("object '" + zone->GetNode().name + "'", "", problem);
    }
}

void CheckListedZones(const std::vector<Zone*>& zones, const DataNode& list) {
    for (const DataNode& item : list.Items()) {
        const int index = item.Int();
        // Unlike a mine's zone, a negative number gets no exemption in this list.
        if (!ZoneWithIndex(zones, index))
            item.Fail("no zone of this location has the ZoneIndex " + std::to_string(index));
    }
}

}  // namespace

void CheckLocationReferences(const Node& location, const std::vector<Zone*>& zones,
                             const SceneBuilder& builder, const std::optional<DataNode>& ignorBoosterZones) {
    CheckUniqueZoneIndices(zones, builder);
    CheckMineZones(location, zones, builder);
    CheckZoneLocks(location, zones, builder);
    if (ignorBoosterZones) CheckListedZones(zones, *ignorBoosterZones);
}

}  // namespace eh
