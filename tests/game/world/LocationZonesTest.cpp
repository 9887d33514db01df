/*
 * Tests a location's zone list and the controller that switches between locations, on a bare scene
 * instead of the whole game. The fixture wires one LocationZones to a registry and to a storage
 * that has no player record yet, and AddZone fills the list with zones that merely count their
 * calls. Loading is stepped frame by frame, while the other queries read positions, flags and list
 * order directly. The controller test at the end builds a scene of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationController.h"
#include "game/world/LocationZones.h"
#include "game/world/LocationsStorage.h"
#include "game/world/Zone.h"

namespace eh {
namespace {

// Neither override calls the base class, so loading a zone here does none of the real work and
// leaves just a count.
class CountingZone : public Zone {
public:
    int loads = 0;
    int validations = 0;
    void AsyncLoadZone(LocationZones&) override { ++loads; }
    void UpdateValidateData() override { ++validations; }
};

class LocationZonesTest : public ::testing::Test {
protected:
    // Time is shared by the whole process, so it is reset to keep one test's frames out of the
    // next.
    void SetUp() override { Time::Reset(); }

    // Zones join the list in the order of the calls. That order matters below, for the list of
    // child zones and for ties in the nearest zone.
    CountingZone* AddZone(glm::vec3 position, int index) {
        Node* n = scene.CreateNode("zone" + std::to_string(index), locationNode);
        n->SetLocalPosition(position);
        auto* z = AddWired<CountingZone>(*n, assets);
        z->ZoneIndex = index;
        location->zones.push_back(z);
        return z;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.0f / 60.0f);
    }

    // The order of these members matters: locationNode is made from scene, assets holds the
    // addresses of registry and storage, and location needs both the node and the assets when it
    // is initialised.
    Scene scene;
    DependencyContainer registry;
    PlayerStorage storage;
    SharedAssets assets{.dependencyContainer = &registry, .playerStorage = &storage};
    Node* locationNode = scene.CreateNode("location");
    LocationZones* location = [&] {
        auto* l = AddWired<LocationZones>(*locationNode, assets);
        return l;
    }();
};

TEST_F(LocationZonesTest, ZonesLoadTenAtATimeAfterTheRecordArrives) {
    std::vector<CountingZone*> zones;
    for (int i = 0; i < 25; ++i)
        zones.push_back(AddZone({6.0f * i, 0, 0}, i));
    bool done = false;
    int zonesLoadedEvents = 0;
    // The event is static and outlives the test. The handler captures a local by reference, so it
    // has to be removed before the test ends.
    LocationZones::ZonesLoadedAction.Add(this, [&] { ++zonesLoadedEvents; });
    location->Load([&] { done = true; });

    // Half a second of frames, far more than the 100 ms pause, so only the missing record can be
    // holding the load back.
    Frames(30);
    EXPECT_EQ(location->LoadedZones, 0) << "waits for a player record";

    storage.concretePlayerData = std::make_unique<PlayerData>();
    // Three frames are 50 ms, half of the pause that follows the record.
    Frames(3);
    EXPECT_EQ(location->LoadedZones, 0) << "then 100 ms more";
    std::vector<int> seen;
    for (int i = 0; i < 20 && !done; ++i) {
        Frames(1);
        // Notes a count only when it changes, so `seen` lists the batches however many frames lie
        // between them.
        if (location->LoadedZones > 0 && (seen.empty() || seen.back() != location->LoadedZones))
            seen.push_back(location->LoadedZones);
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 25})) << "pauses after the 10th and the 20th zone only";
    EXPECT_TRUE(done);
    EXPECT_TRUE(registry.LocationLoaded);
    EXPECT_EQ(zonesLoadedEvents, 1);
    for (auto* z : zones) {
        EXPECT_EQ(z->loads, 1);
        EXPECT_EQ(z->validations, 1);
    }
    LocationZones::ZonesLoadedAction.Remove(this);
}

TEST_F(LocationZonesTest, LoadingTimeIsLogged) {
    LogCapture log;
    storage.concretePlayerData = std::make_unique<PlayerData>();
    // The empty callback must be accepted. Ten frames are about 167 ms, enough to pass the 100 ms
    // pause, and there are no zones to load.
    location->Load({});
    Frames(10);
    ASSERT_TRUE(log.Contains("Loading time: <color=red>"));
    EXPECT_TRUE(log.Contains("s.</color>"));
}

TEST_F(LocationZonesTest, ChildZonesListFollowersThenNeighboursThenThePreviousOne) {
    CountingZone* centre = AddZone({0, 0, 0}, 0);
    CountingZone* north = AddZone({0, 0, 6}, 1);
    CountingZone* east = AddZone({6, 0, 0}, 2);
    CountingZone* diagonal = AddZone({6, 0, 6}, 3);  // 8.5 away: not a neighbour
    CountingZone* far = AddZone({0, 0, 18}, 4);
    far->PreviusZone = centre;  // far away, but it follows the centre
    centre->PreviusZone = north;

    // The follower comes first, since `far` names the centre as its previous zone. Then come the
    // zones within reach in list order, the centre itself among them at distance 0, and last the
    // centre's own previous zone, north.
    const std::vector<Zone*> children = location->GetChildZones(centre);
    EXPECT_EQ(children, (std::vector<Zone*>{far, centre, north, east, north}))
        << "the previous zone within 7 units appears twice";
    EXPECT_TRUE(location->GetChildZones(nullptr).empty());
    (void)diagonal;
}

TEST_F(LocationZonesTest, DirectionsCompareWorldPositions) {
    CountingZone* a = AddZone({0, 0, 0}, 0);
    struct Case {
        glm::vec3 other;
        Anchor expected;
    };
    // The anchor is the side of the second zone on which the first one lies: with the other at z =
    // -6, `a` is north of it, hence Top. On a diagonal the z axis decides, so (6, 0, -6) gives Top
    // as well, and equal positions fall to Bottom.
    const Case cases[] = {{{0, 0, -6}, Anchor::Top},   {{0, 0, 6}, Anchor::Bottom},
                          {{6, 0, 0}, Anchor::Left},   {{-6, 0, 0}, Anchor::Right},
                          {{0, 0, 0}, Anchor::Bottom}, {{6, 0, -6}, Anchor::Top}};
    int index = 1;
    for (const Case& c : cases) {
        CountingZone* b = AddZone(c.other, index++);
        EXPECT_EQ(LocationZones::GetDirectionToPlatform(a, b), c.expected) << c.other.x << "," << c.other.z;
    }
}

TEST_F(LocationZonesTest, PreviousZoneIsTheNeighbourOnTheDropSide) {
    CountingZone* a = AddZone({0, 0, 0}, 0);
    CountingZone* south = AddZone({0, 0, -6}, 1);
    AddZone({6, 0, 0}, 2);
    a->dropAnchor = Anchor::Top;  // a lies north of its predecessor
    EXPECT_EQ(location->GetPreviusZone(a), south);
    // Right would need a neighbour at x = -6. The one at x = 6 has `a` on its left, so nothing
    // matches.
    a->dropAnchor = Anchor::Right;
    EXPECT_EQ(location->GetPreviusZone(a), nullptr);
}

TEST_F(LocationZonesTest, UnlockedVariantsLeaveOutDefaultsAndBridges) {
    CountingZone* start = AddZone({0, 0, 0}, 0);
    start->DefaultUnlocked = true;
    start->IsLocked = false;
    start->ZoneVariant = ZoneVariant::Tree;
    CountingZone* bridge = AddZone({6, 0, 0}, 1);
    // Open but not unlocked by default, so only its variant keeps it out of the list; it is
    // counted by GetUnlockedBridgesCount instead.
    bridge->IsLocked = false;
    bridge->ZoneVariant = ZoneVariant::Bridge;
    EXPECT_TRUE(location->GetUnlockedZonesVariants().empty());
    EXPECT_EQ(location->GetUnlockedBridgesCount(), 1);

    // Stone comes twice, yet the result must list it once, in the place where it was first met.
    for (auto [variant, index] :
         {std::pair{ZoneVariant::Stone, 2}, {ZoneVariant::Ore, 3}, {ZoneVariant::Stone, 4}}) {
        CountingZone* z = AddZone({0, 0, 6.0f * index}, index);
        z->IsLocked = false;
        z->ZoneVariant = variant;
    }
    EXPECT_EQ(location->GetUnlockedZonesVariants(),
              (std::vector<ZoneVariant>{ZoneVariant::Stone, ZoneVariant::Ore}));
}

TEST_F(LocationZonesTest, NearestZoneAndHubTests) {
    EXPECT_EQ(location->GetNearZone({0, 0, 0}), nullptr);
    CountingZone* a = AddZone({0, 0, 0}, 0);
    CountingZone* b = AddZone({6, 0, 0}, 1);
    EXPECT_EQ(location->GetNearZone({3, 0, 0}), a) << "ties go to the earlier zone";
    EXPECT_EQ(location->GetNearZone({4, 0, 0}), b);

    EXPECT_TRUE(location->HeroHubUnlocked()) << "an empty hub counts as open";
    location->hubZones = {a, b};
    // Zones start locked, so opening `a` alone still leaves `b` keeping the hub shut.
    a->IsLocked = false;
    EXPECT_FALSE(location->HeroHubUnlocked());
    b->IsLocked = false;
    EXPECT_TRUE(location->HeroHubUnlocked());
    // Both hub zones are open here, so the world type alone makes the answer false.
    location->WorldType = WorldType::Tutorial;
    EXPECT_FALSE(location->HeroHubUnlocked());
}

TEST_F(LocationZonesTest, StoragesKeepTheFirstAndWarn) {
    LogCapture log;
    // Made-up addresses that serve as identities. The test just compares them, so it relies on the
    // storage never calling into the mines it is given.
    IMine* first = reinterpret_cast<IMine*>(0x10);
    IMine* second = reinterpret_cast<IMine*>(0x20);
    location->Storages.AddStorage(StorageType::OreStorage, first);
    location->Storages.AddStorage(StorageType::OreStorage, second);
    EXPECT_EQ(location->Storages.GetStorage(StorageType::OreStorage), first);
    EXPECT_TRUE(log.Contains("[!!!]: Storage contains: OreStorage"));
    EXPECT_EQ(location->Storages.GetStorage(StorageType::RockStorage), nullptr);
    EXPECT_TRUE(log.Contains("[!!!]: Storage not finded. [RockStorage]"));
}

TEST(LocationControllerTest, GeneratingAWorldActivatesItsLocation) {
    Scene scene;
    DependencyContainer registry;
    LocationsStorage catalogue;
    SharedAssets assets{.dependencyContainer = &registry, .locationsStorage = &catalogue};
    catalogue.worlds = {{WorldType::Tutorial, "Tutorial"}, {WorldType::Basic, "Basic"}};
    auto* controller = AddWired<LocationController>(*scene.CreateNode("controller"), assets);
    auto* tutorial = scene.CreateNode("tutorial")->AddComponent<LocationZones>();
    tutorial->WorldType = WorldType::Tutorial;
    auto* basic = scene.CreateNode("basic")->AddComponent<LocationZones>();
    basic->WorldType = WorldType::Basic;
    controller->locations = {tutorial, basic};

    LocationZones* given = nullptr;
    // One call has three results to check: the callback gets the location, the registry points to
    // it, and the other location is switched off.
    EXPECT_TRUE(controller->GenerateWorld(WorldType::Tutorial, [&](LocationZones* l) { given = l; }));
    EXPECT_EQ(given, tutorial);
    EXPECT_EQ(registry.CurrencyWorld, tutorial);
    EXPECT_FALSE(basic->GetNode().ActiveSelf());

    // Drops Basic from the catalogue while its location stays in the controller's list, so the
    // refusal must come from the missing catalogue entry.
    catalogue.worlds.pop_back();
    LogCapture log;
    EXPECT_FALSE(controller->GenerateWorld(WorldType::Basic, {}));
    EXPECT_TRUE(log.Contains("No location set for the world Basic"));
}

}  // namespace
}  // namespace eh
