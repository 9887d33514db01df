/*
 * Builds a location component from scene data in two stages. BuildLocation reads the settings at
 * once and leaves the spawn point and water to the builder's name lookup; the AfterBuild callback
 * then gathers zones and buildings, links each zone back to its location and sorts the marked ones
 * into lists. Those lists are not filled until that callback has run.
 */
#include <algorithm>

#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"
#include "game/world/SceneBuilder.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// A location collects the zones and buildings below it, in the order they stand in the data, once
// the whole world is built; hub lists follow the zones' own marks.
void BuildLocation(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"WorldType", "spawnPoint", "water", "ignorBoosterZones"});
    auto* location = node.AddComponent<LocationZones>();
    location->playerStorageSO = builder.assets.playerStorage;
    location->dependencyContainerSO = builder.assets.dependencyContainer;
    location->WorldType = settings["WorldType"].Enum<WorldType>();
    builder.Resolve(settings["spawnPoint"].String(), settings["spawnPoint"],
                    [location](Node& spawn) { location->PlayerSpawnPoint = &spawn; });
    if (auto water = settings.Find("water"))
        builder.Resolve(water->String(), *water, [location](Node& w) { location->waterControll = &w; });

    std::vector<int> ignored;
    if (auto list = settings.Find("ignorBoosterZones"))
        for (const DataNode& item : list->Items()) ignored.push_back(item.Int());

    Node* root = &node;
    // ignored is copied because the callback may run after this function has returned; location
    // and root are plain pointers to objects that must still exist then.
    builder.AfterBuild([location, root, ignored] {
        location->zones = root->GetComponentsInChildren<Zone>(true);
        location->Builds = root->GetComponentsInChildren<Build>(true);
        for (Zone* zone : location->zones) {
            zone->locationZones = location;
            if (zone->IsHubZone) location->hubZones.push_back(zone);
            if (zone->IsHubContentZone) location->hubContentZones.push_back(zone);
            // With ignored {3, 7} and zones 3 and 5, only zone 3 is listed; a number that matches
            // no ZoneIndex is dropped silently.
            if (std::find(ignored.begin(), ignored.end(), zone->ZoneIndex) != ignored.end())
                location->ignorBoosterZones.push_back(zone);
        }
    });
}

}  // namespace

void RegisterLocationKinds() { SceneBuilder::RegisterKind("Location", BuildLocation); }

}  // namespace eh
