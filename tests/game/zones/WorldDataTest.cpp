/*
 * Builds the game's data files with SceneBuilder in an otherwise empty scene and checks what comes
 * out. The first test puts zones and buildings under one root, links them and then asks the zones
 * to validate themselves. The second takes the body names from the builds catalogue and builds
 * them one at a time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/storage/DataNode.h"
#include "game/buildings/Build.h"
#include "game/config/BuildsStorage.h"
#include "game/core/SceneBuilder.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {
namespace {

// The authored camp and zones build, every zone is reachable and walled, every body template exists.
TEST(WorldDataTest, TheBasicWorldsZonesAndBuildingsBuildAndAreSound) {
    RegisterAllKinds();
    Scene scene;
    SceneBuilder builder(scene, EH_DATA_DIR);
    Node* root = scene.CreateNode("Location");
    auto* location = root->AddComponent<LocationZones>();
    for (const char* file : {"worlds/Basic/zones.json", "worlds/Basic/builds.json"})
        for (const DataNode& object : builder.LoadData(file)["objects"].Items())
            builder.BuildObject(object, root);
    // Resolved once, after both files are loaded, so objects from either file exist by the time
    // references are looked up.
    builder.ResolveReferences();
    location->zones = root->GetComponentsInChildren<Zone>(true);
    ASSERT_EQ(location->zones.size(), 27u);
    std::set<int> indices;
    for (Zone* zone : location->zones) {
        zone->locationZones = location;
        indices.insert(zone->ZoneIndex);
    }
    // The set drops duplicates, so its size falls below the zone count as soon as two zones share
    // an index.
    EXPECT_EQ(indices.size(), location->zones.size()) << "zone indices are unique";
    // A loop of its own: by now each zone knows its location, and the checks below start only
    // after the last update.
    for (Zone* zone : location->zones)
        zone->UpdateValidateData();
    for (Zone* zone : location->zones) {
        EXPECT_TRUE(zone->ValidationProblems().empty()) << zone->GetNode().name;
        if (!zone->DefaultUnlocked) {
            EXPECT_NE(zone->PreviusZone, nullptr) << zone->GetNode().name << " is reachable";
        }
    }
    EXPECT_EQ(root->GetComponentsInChildren<Build>(true).size(), 11u);
}

// Each body is built as the game's body factory builds it: on its own, its references resolved.
TEST(WorldDataTest, EveryBodyTemplateOfTheCatalogueBuilds) {
    RegisterAllKinds();
    Scene scene;
    const BuildsStorage catalogue =
        BuildsStorage::FromData(SceneBuilder(scene, EH_DATA_DIR).LoadData("config/builds.json"));
    for (const BuildPreset& preset : catalogue.buildPresets)
        for (const std::string& body : preset.buildBody) {
            if (body.empty()) continue;
            // A new builder per body, so ResolveReferences has only this template's references to
            // deal with.
            SceneBuilder builder(scene, EH_DATA_DIR);
            EXPECT_NO_THROW({
                builder.BuildTemplate(body, nullptr);
                builder.ResolveReferences();
            }) << body;
        }
}

}  // namespace
}  // namespace eh
