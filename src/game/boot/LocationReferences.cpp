#include "game/boot/LocationReferences.h"

#include <string>

#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"
#include "game/resources/Mine.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

const Zone* ZoneWithIndex(const std::vector<Zone*>& zones, int index) {
    for (const Zone* zone : zones)
        if (zone->ZoneIndex == index) return zone;
    return nullptr;
}

// The authored entry of a setting of a built object (the object itself when it was built otherwise).
[[noreturn]] void FailAtSetting(const SceneBuilder& builder, const Node& node, std::string_view key,
                                const std::string& problem) {
    if (const DataNode* settings = builder.SettingsOf(node)) {
        if (auto value = settings->Find(key)) value->Fail(problem);
        settings->Fail(problem);
    }
    // Not built from data: name the object instead.
    throw DataError("object '" + node.name + "'", "", problem);
}

void CheckUniqueZoneIndices(const std::vector<Zone*>& zones, const SceneBuilder& builder) {
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Zone* first = ZoneWithIndex(zones, zones[i]->ZoneIndex);
        if (first != zones[i])
            FailAtSetting(builder, zones[i]->GetNode(), "ZoneIndex",
                          "ZoneIndex " + std::to_string(zones[i]->ZoneIndex) + " is already the index of " +
                              first->GetNode().name);
    }
}

void CheckMineZones(const Node& location, const std::vector<Zone*>& zones, const SceneBuilder& builder) {
    for (const Mine* mine : location.GetComponentsInChildren<Mine>(true)) {
        if (mine->zoneIndex < 0 || ZoneWithIndex(zones, mine->zoneIndex)) continue;
        FailAtSetting(builder, mine->GetNode(), "zone",
                      "no zone of this location has the ZoneIndex " + std::to_string(mine->zoneIndex));
    }
}

void CheckListedZones(const std::vector<Zone*>& zones, const DataNode& list) {
    for (const DataNode& item : list.Items()) {
        const int index = item.Int();
        if (!ZoneWithIndex(zones, index))
            item.Fail("no zone of this location has the ZoneIndex " + std::to_string(index));
    }
}

}  // namespace

void CheckLocationReferences(const Node& location, const std::vector<Zone*>& zones,
                             const SceneBuilder& builder, const std::optional<DataNode>& ignorBoosterZones) {
    CheckUniqueZoneIndices(zones, builder);
    CheckMineZones(location, zones, builder);
    if (ignorBoosterZones) CheckListedZones(zones, *ignorBoosterZones);
}

}  // namespace eh
