#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/contracts/StatusBar.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/resources/DropTestScene.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

// A locked zone whose drop volume lies 4 units in front of the hero, priced 6 wood. The hero pays
// only through what its contact trigger reports, as in the game.
class ZoneDropVolumeTest : public ::testing::Test, public DropTestScene {
protected:
    void SetUp() override {
        Node* node = Inactive("Zone");
        node->SetPosition({0, 0, 4});
        zone = AddWired<Zone>(*node, assets);
        zone->locationZones = location;
        zone->IsAvialable = true;
        zone->IsLocked = true;
        zone->BuildUpgradeResources.inventoryItems.emplace_back(ResourceType::Wood, 6);
        zone->statusBar = AddWired<StatusBar>(*node->CreateChild("StatusBar"), assets);
        zone->dropTrigger = node->CreateChild("DropTrigger");
        zone->dropTrigger->layer = Layers::Drop;
        Collider::AddSphere(*zone->dropTrigger, 1.9f, true);
        node->SetActive(true);
        zone->Init();
        location->zones.push_back(zone);
        Backpack().AddResource(ResourceType::Wood, 10);
        trigger->UpdateTrigger();
    }
    Zone* zone = nullptr;
};

TEST_F(ZoneDropVolumeTest, WalkingIntoTheVolumeStartsPayingAndLeavingStopsIt) {
    Advance(0.2f);
    EXPECT_FALSE(zone->DropRunning()) << "out of the volume nothing starts";
    EXPECT_EQ(Carried(ResourceType::Wood), 10);

    hero->SetPosition({0, 0, 2.3f});  // inside the volume, within paying distance of the drop point
    Advance(0.1f);
    EXPECT_TRUE(zone->DropRunning()) << "the contact trigger reported the drop volume";
    EXPECT_LT(Carried(ResourceType::Wood), 10);

    hero->SetPosition({0, 0, 0.5f});  // out of the volume, but nearer than the routine's own 5 units
    Advance(0.1f);
    EXPECT_FALSE(zone->DropRunning()) << "leaving the volume stops paying";
    const int carried = Carried(ResourceType::Wood);
    Advance(0.5f);
    EXPECT_EQ(Carried(ResourceType::Wood), carried);
}

TEST_F(ZoneDropVolumeTest, StandingInTheVolumePaysThePriceAndOpensTheZone) {
    hero->SetPosition({0, 0, 2.3f});
    ASSERT_TRUE(RunUntil([&] { return !zone->IsLocked; }, 3.0f));
    EXPECT_EQ(Carried(ResourceType::Wood), 4) << "the price and not a piece more";
    EXPECT_FALSE(zone->DropRunning()) << "a paid zone stops its rhythm";
}

}  // namespace
}  // namespace eh::test
