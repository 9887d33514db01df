#include <gtest/gtest.h>

#include "game/contracts/StatusBar.h"
#include "game/core/GameManagerEvents.h"
#include "game/quests/BoxFixture.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

// A location with an open zone and, next to it, a priced zone that waits behind a box.
class ArtifactBoxZonesTest : public BoxTest {
protected:
    void SetUp() override {
        BoxTest::SetUp();
        location = AddWired<LocationZones>(*scene.CreateNode("Location"), assets);
        open = AddZone(0.0f, {});
        open->DefaultUnlocked = true;
        behind = AddZone(6.0f, {{ResourceType::Wood, 10}});
        registry.LocationLoaded = true;
    }
    Zone* AddZone(float x, std::vector<InventoryItem> price) {
        Node* n = location->GetNode().CreateChild("Zone" + std::to_string(location->zones.size()));
        n->SetLocalPosition({x, 0, 0});
        auto* zone = AddWired<Zone>(*n, assets);
        zone->ZoneIndex = static_cast<int>(location->zones.size());
        zone->locationZones = location;
        zone->dropAnchor = Anchor::Right;
        for (const auto& item : price)
            zone->BuildUpgradeResources.inventoryItems.emplace_back(item.ResourceType, item.Count);
        zone->statusBar = AddWired<StatusBar>(*n->CreateChild("StatusBar"), assets);
        zone->locationBody = n->CreateChild("Body");
        zone->EnviromentContainer = n->CreateChild("Enviroment");
        location->zones.push_back(zone);
        return zone;
    }
    ArtifactBox* BoxInFront(const std::string& name) {
        auto* box = MakeBox<ArtifactBox, KeyBoxUI>(name, 0, {{ResourceType::Rock, 1}});
        Wake(box);
        box->AddUnlockedZone(behind);
        return box;
    }
    // Loads the zones as the start of a game does: the box reads its record first.
    void LoadWorld() {
        registry.InGame = false;
        GameManagerEvents::PlayerLoadedAction.Raise();
        for (Zone* zone : location->zones)
            zone->AsyncLoadZone(*location);
        for (Zone* zone : location->zones)
            zone->RefreshZone();
        registry.InGame = true;
    }
    bool Shown(const Zone* zone) const { return zone->IsAvialable && zone->locationBody->ActiveSelf(); }

    LocationZones* location = nullptr;
    Zone* open = nullptr;
    Zone* behind = nullptr;
};

TEST_F(ArtifactBoxZonesTest, AZoneBehindAClosedBoxStaysHiddenAndAppearsWhenItOpens) {
    ArtifactBox* box = BoxInFront("Box");
    EXPECT_EQ(behind->ParentArtifactBox, box);
    LoadWorld();
    EXPECT_TRUE(Shown(open));
    EXPECT_FALSE(Shown(behind));
    EXPECT_FALSE(behind->PanelVisible()) << "nobody can pay for a zone still behind its box";

    Backpack().AddResource(ResourceType::Rock, 1);
    Look();
    ASSERT_TRUE(TapOpen(box));
    Run(ArtifactBox::kOpeningSeconds - 0.5f);
    EXPECT_FALSE(Shown(behind)) << "the zones appear once the box has opened";
    Run(0.6f);
    EXPECT_TRUE(Shown(behind));
    EXPECT_TRUE(behind->PanelVisible());
    EXPECT_TRUE(behind->IsLocked) << "the zone itself still has its price";
}

TEST_F(ArtifactBoxZonesTest, RestartKeepsTheZonesHiddenUntilTheBoxIsOpened) {
    BoxInFront("Box");
    LoadWorld();
    LoadWorld();
    EXPECT_FALSE(Shown(behind));

    World().WorldArtifact.UpdateBoxArtifactData(0, false, true);  // opened in an earlier game
    LoadWorld();
    EXPECT_TRUE(Shown(behind));
    EXPECT_TRUE(behind->PanelVisible());
}

// The box may stand in a zone that is still locked, asleep while the zones load; the zone behind it
// stays hidden all the same, and nothing in it is awake.
TEST_F(ArtifactBoxZonesTest, AZoneBehindASleepingBoxStaysHiddenWithNothingAwakeInIt) {
    ArtifactBox* box = BoxInFront("Box");
    Node* tree = behind->EnviromentContainer->CreateChild("Tree");
    World().WorldZones.ChangeZoneData(behind->ZoneIndex, false, behind->BuildUpgradeResources);
    box->GetNode().SetActive(false);
    LoadWorld();
    EXPECT_FALSE(Shown(behind));
    EXPECT_FALSE(behind->PanelVisible());
    EXPECT_FALSE(tree->ActiveInHierarchy());
}

TEST_F(ArtifactBoxZonesTest, AZoneHeldByAClosedBoxDoesNotKeepItsOpening) {
    BoxInFront("Box");
    LoadWorld();
    behind->IsAvialable = true;  // even if something showed it early
    behind->OpenZone(true);
    EXPECT_TRUE(World().WorldZones.GetZoneData(behind->ZoneIndex).Locked);
}

}  // namespace
}  // namespace eh::test
