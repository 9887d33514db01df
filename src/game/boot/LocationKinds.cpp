#include <algorithm>
#include <cmath>

#include "engine/runtime/Node.h"
#include "game/boot/LocationReferences.h"
#include "game/buildings/Build.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/SceneBuilder.h"
#include "game/defence/CampWall.h"
#include "game/resources/Mine.h"
#include "game/resources/PickUpResource.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// The zone whose tile holds a point (tiles are 6 x 6 around the zone's position), or none.
Zone* ZoneAt(const std::vector<Zone*>& zones, const glm::vec3& p) {
    for (Zone* z : zones) {
        const glm::vec3 c = z->GetNode().Position();
        if (std::abs(p.x - c.x) <= 3.0f && std::abs(p.z - c.z) <= 3.0f) return z;
    }
    return nullptr;
}

// Mines, buildings, pick-ups and props are authored in lists of their own; each moves into the scenery of the
// zone it stands in, so that it shows, loads and opens with that zone.
void MoveIntoZones(Node& root, const LocationZones& location) {
    const std::vector<Zone*>& zones = location.zones;
    for (Mine* mine : root.GetComponentsInChildren<Mine>(true)) {
        Zone* zone = mine->zoneIndex >= 0 ? location.GetLocationZone(mine->zoneIndex) : nullptr;
        if (!zone) zone = ZoneAt(zones, mine->GetNode().Position());
        if (zone && zone->EnviromentContainer && !mine->GetNode().IsChildOf(&zone->GetNode()))
            mine->GetNode().SetParent(zone->EnviromentContainer, true);
    }
    for (Build* build : root.GetComponentsInChildren<Build>(true)) {
        // The wall's gates stand across zones and wake with the location, like the wall itself.
        if (build->GetNode().GetComponentInParent<CampWall>()) continue;
        Zone* zone = ZoneAt(zones, build->GetNode().Position());
        if (zone && zone->EnviromentContainer && !build->GetNode().IsChildOf(&zone->GetNode()))
            build->GetNode().SetParent(zone->EnviromentContainer, true);
    }
    // Loose pick-ups too, so that one in a locked zone lies there only once the zone is open; those
    // on the slots of a building's stacks go with their building.
    for (PickUpResource* pickUp : root.GetComponentsInChildren<PickUpResource>(true)) {
        Node& node = pickUp->GetNode();
        if (node.Parent() && node.Parent()->GetComponentInParent<Build>()) continue;
        Zone* zone = ZoneAt(zones, node.Position());
        if (!zone) continue;
        pickUp->parentZoneVariant = zone->ZoneVariant;
        if (zone->EnviromentContainer && !node.IsChildOf(&zone->GetNode()))
            node.SetParent(zone->EnviromentContainer, true);
    }
    // Props (the camp's torches), traps, stands and reward piles stand in the zone below them as well.
    for (const char* group : {"Props", "Traps", "Stands", "Piles"}) {
        Node* props = root.Find(group);
        if (!props) continue;
        std::vector<Node*> standing;
        for (const auto& prop : props->Children())
            standing.push_back(prop.get());
        for (Node* prop : standing) {
            Zone* zone = ZoneAt(zones, prop->Position());
            if (zone && zone->EnviromentContainer) prop->SetParent(zone->EnviromentContainer, true);
        }
    }
}

// A location collects the zones and buildings below it, in the order they stand in the data, once
// the whole world is built; hub lists follow the zones' own marks.
void BuildLocation(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"WorldType", "spawnPoint", "water", "ignorBoosterZones"});
    auto* location = AddWired<LocationZones>(node, builder.assets);
    location->WorldType = settings["WorldType"].Enum<WorldType>();
    builder.Resolve(settings["spawnPoint"].String(), settings["spawnPoint"],
                    [location](Node& spawn) { location->PlayerSpawnPoint = &spawn; });
    if (auto water = settings.Find("water"))
        builder.Resolve(water->String(), *water, [location](Node& w) { location->waterControll = &w; });

    std::vector<int> ignored;
    const std::optional<DataNode> ignoredList = settings.Find("ignorBoosterZones");
    if (ignoredList)
        for (const DataNode& item : ignoredList->Items())
            ignored.push_back(item.Int());

    Node* root = &node;
    const SceneBuilder* references = &builder;
    builder.AfterBuild([location, root, ignored, references, ignoredList] {
        location->zones = root->GetComponentsInChildren<Zone>(true);
        CheckLocationReferences(*root, location->zones, *references, ignoredList);
        location->Builds = root->GetComponentsInChildren<IBuild>(true);  // in authored order
        MoveIntoZones(*root, *location);
        for (Zone* zone : location->zones) {
            zone->locationZones = location;
            if (zone->IsHubZone) location->hubZones.push_back(zone);
            if (zone->IsHubContentZone) location->hubContentZones.push_back(zone);
            if (std::find(ignored.begin(), ignored.end(), zone->ZoneIndex) != ignored.end())
                location->ignorBoosterZones.push_back(zone);
        }
    });
}

}  // namespace

void RegisterLocationKinds() {
    SceneBuilder::RegisterKind("Location", BuildLocation);
}

}  // namespace eh
