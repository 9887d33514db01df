/*
 * Plays zone payment through on the camp scene: a test lays out zones with AddZone, fills the
 * backpack, places the hero with StandAt, calls StartDrop and lets time run. The outcome is read
 * from the zone's lock and counts, from the backpack and from the saved record, which is tied to a
 * zone by its ZoneIndex. StartDrop is called directly here, so paying does not wait for a contact
 * trigger.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/buildings/CampFixture.h"
#include "game/contracts/NeedBuild.h"
#include "game/contracts/StatusBar.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/save/PlayerInventory.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

// A location of zones in a row along x; the first is open, the others locked and priced.
class ZonePaymentTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        Node* node = scene.CreateNode("Location");
        location = AddWired<LocationZones>(*node, assets);
        registry.LocationLoaded = true;
    }
    // Builds the zone under an inactive holder, so its fields are filled in before it becomes
    // active under the location. Index and name come from the current zone count, so the first
    // zone gets 0, and the order of calls decides which record a zone uses.
    Zone* AddZone(float x, std::vector<InventoryItem> price) {
        Node* holder = scene.CreateNode("holder");
        holder->SetActive(false);
        Node* n = scene.CreateNode("Zone" + std::to_string(location->zones.size()), holder);
        n->SetLocalPosition({x, 0, 0});
        auto* zone = AddWired<Zone>(*n, assets);
        zone->ZoneIndex = static_cast<int>(location->zones.size());
        zone->locationZones = location;
        zone->dropAnchor = Anchor::Right;  // reached from the zone at smaller x
        for (const auto& item : price)
            zone->BuildUpgradeResources.inventoryItems.emplace_back(item.ResourceType, item.Count);
        Node* bar = n->CreateChild("StatusBar");
        zone->statusBar = AddWired<StatusBar>(*bar, assets);
        zone->IsAvialable = true;
        // With no price and x = 0 the zone is open; a price, or any x above 0, locks it.
        // AddZone(6, {}) would give a locked zone without a price.
        zone->IsLocked = !price.empty() || x > 0.0f;
        n->SetParent(&location->GetNode());
        // The holder goes only after the zone has moved out of it, or the zone would be destroyed
        // along with it.
        scene.DestroyImmediate(holder);
        location->zones.push_back(zone);
        return zone;
    }
    // The same zone as a new start of the game builds and loads it from the record.
    Zone* Restart(Zone* zone) {
        Node* n = scene.CreateNode(zone->GetNode().name + "Again");
        n->SetLocalPosition(zone->GetNode().Position());
        auto* again = AddWired<Zone>(*n, assets);
        again->ZoneIndex = zone->ZoneIndex;
        again->dropAnchor = zone->dropAnchor;
        // Only type and price are copied, not the collected counts, so any count found on the new
        // zone must have come from the record.
        for (const auto& item : zone->BuildUpgradeResources.inventoryItems)
            again->BuildUpgradeResources.inventoryItems.emplace_back(item.ResourceType, item.Count);
        // The load runs with InGame off, as at a start of the game, and play is switched back on
        // for the steps that follow. The new zone is not added to the location's list.
        registry.InGame = false;
        again->AsyncLoadZone(*location);
        registry.InGame = true;
        return again;
    }
    // Returns a reference into the live world data, so a test sees what the zone has written so
    // far without loading anything.
    PlayerZone& Record(Zone* zone) { return World().WorldZones.GetZoneData(zone->ZoneIndex); }
    void StandAt(Zone* zone) { hero->SetPosition(zone->DropPointPosition() + glm::vec3(0.5f, 0, 0)); }
    int Wood() { return Backpack().GetResourceCount(ResourceType::Wood); }

    LocationZones* location = nullptr;
};

// The hero carries less than the price, so the payments must add up to what he has: 5 + 5 + 1 + 1
// = 12 of 30, and the zone stays locked.
TEST_F(ZonePaymentTest, ThirtyWoodWithTwelveCarriedGoesFiveFiveOneOne) {
    AddZone(0, {});
    Zone* zone = AddZone(6, {{ResourceType::Wood, 30}});
    zone->RefreshZone();
    ASSERT_TRUE(zone->PanelVisible());
    Backpack().AddResource(ResourceType::Wood, 12);
    StandAt(zone);
    std::vector<int> taken;
    int before = Wood();
    zone->StartDrop();
    for (int i = 0; i < 60; ++i) {
        // Compares the backpack once per 10 ms frame, so each entry is what left it since the
        // previous look. The first look comes before any frame and would catch wood taken by
        // StartDrop itself.
        if (Wood() != before) taken.push_back(before - Wood());
        before = Wood();
        Frame(1.0f / 100.0f);
    }
    EXPECT_EQ(taken, (std::vector<int>{5, 5, 1, 1}));
    EXPECT_EQ(zone->BuildUpgradeResources.inventoryItems[0].CollectedCount, 12);
    EXPECT_TRUE(zone->IsLocked);
}

TEST_F(ZonePaymentTest, NothingMovesWhileTheStickIsHeldOrTheHeroStandsTooFar) {
    AddZone(0, {});
    Zone* zone = AddZone(6, {{ResourceType::Wood, 10}});
    zone->RefreshZone();
    Backpack().AddResource(ResourceType::Wood, 100);
    StandAt(zone);
    Stick({0.5f, 0.5f});
    zone->StartDrop();
    Run(0.3f);
    EXPECT_EQ(Wood(), 100);
    // The hero is moved away before the stick is released, so no frame runs in which he is both
    // near and free to pay.
    hero->SetPosition(zone->DropPointPosition() + glm::vec3(2.5f, 0, 0));
    Stick({0, 0});
    Run(0.3f);
    EXPECT_EQ(Wood(), 100) << "2.5 units away: no payment";
    EXPECT_TRUE(zone->DropRunning()) << "but the routine waits";
    StandAt(zone);
    // StartDrop is not called again: the routine that was waiting at 2.5 units takes up paying by
    // itself once the hero is back.
    Run(0.2f);
    EXPECT_LT(Wood(), 100);
    hero->SetPosition(zone->DropPointPosition() + glm::vec3(6, 0, 0));
    Run(0.1f);
    EXPECT_FALSE(zone->DropRunning()) << "5 units away ends it";
}

TEST_F(ZonePaymentTest, PayingOpensTheZoneAndItsGroupOneAfterAnother) {
    AddZone(0, {});
    Zone* first = AddZone(6, {{ResourceType::Wood, 3}});
    Zone* second = AddZone(12, {{ResourceType::Wood, 50}});
    // The group is set before the refresh, so the panels are worked out with the grouping already
    // known.
    first->MultiUnlockZones = {second};
    for (Zone* z : location->zones)
        z->RefreshZone();
    EXPECT_TRUE(first->PanelVisible());
    EXPECT_FALSE(second->PanelVisible()) << "a grouped zone shows no price";
    Backpack().AddResource(ResourceType::Wood, 60);
    // He stands right on the drop point with 60 wood for a price of 50, so neither distance nor
    // lack of wood can explain that nothing is paid.
    hero->SetPosition(second->DropPointPosition());
    second->StartDrop();
    Run(0.2f);
    EXPECT_EQ(Wood(), 60) << "and cannot be paid directly";

    StandAt(first);
    first->StartDrop();
    Run(0.15f);
    // Only the first zone's price is taken, 60 - 3 = 57, while the second zone is still locked.
    EXPECT_EQ(Wood(), 57);
    EXPECT_FALSE(first->IsLocked);
    EXPECT_TRUE(second->IsLocked);
    Run(0.1f);
    EXPECT_FALSE(second->IsLocked) << "0.1 s later";
    EXPECT_EQ(World().WorldZones.GetZoneData(first->ZoneIndex).Locked, false) << "saved in play";
}

// Pays part of two prices, 4 of 10 wood and 2 of 6 rock, then loads a second zone from the same
// record. The record keeps the order of the price list: wood at 0, rock at 1.
TEST_F(ZonePaymentTest, WhatWasPaidIntoALockedZoneIsThereAfterARestart) {
    AddZone(0, {});
    Zone* zone = AddZone(6, {{ResourceType::Wood, 10}, {ResourceType::Rock, 6}});
    zone->RefreshZone();
    Backpack().AddResource(ResourceType::Wood, 4);
    Backpack().AddResource(ResourceType::Rock, 2);
    StandAt(zone);
    zone->StartDrop();
    Run(0.5f);
    ASSERT_EQ(Wood(), 0);
    const auto& paid = Record(zone).CollectedResources;
    ASSERT_EQ(paid.size(), 2u) << "each arrival is written into the record";
    EXPECT_EQ(paid[0].CollectedCount, 4);
    EXPECT_EQ(paid[1].CollectedCount, 2);

    Zone* again = Restart(zone);
    EXPECT_TRUE(again->IsLocked);
    EXPECT_EQ(again->BuildUpgradeResources.inventoryItems[0].CollectedCount, 4);
    EXPECT_EQ(again->BuildUpgradeResources.inventoryItems[1].CollectedCount, 2);
    // The count in process is restored along with the collected count, so both start at 2 after
    // the load.
    EXPECT_EQ(again->BuildUpgradeResources.inventoryItems[1].CollectedCountInProcess, 2);
    EXPECT_EQ(Record(zone).CollectedResources[0].CollectedCount, 4) << "loading keeps the record";
}

TEST_F(ZonePaymentTest, AZonePaidInFullIsSavedOpenBeforeItsAnimationEnds) {
    AddZone(0, {});
    Zone* zone = AddZone(6, {{ResourceType::Wood, 3}});
    Zone* grouped = AddZone(12, {{ResourceType::Wood, 50}});
    zone->MultiUnlockZones = {grouped};
    for (Zone* z : {zone, grouped}) {
        // With a body and surroundings to bring up, opening takes time. Without these nodes a zone
        // is already open 0.15 s after StartDrop, as the group test above shows, and there would
        // be no moment to catch between payment and opening.
        z->locationBody = z->GetNode().CreateChild("Body");
        z->EnviromentContainer = z->GetNode().CreateChild("Enviroment");
    }
    zone->RefreshZone();
    Backpack().AddResource(ResourceType::Wood, 3);
    StandAt(zone);
    zone->StartDrop();
    Run(0.2f);
    ASSERT_EQ(Wood(), 0);
    EXPECT_TRUE(zone->IsLocked) << "still rising";
    EXPECT_FALSE(Record(zone).Locked) << "but kept open already";
    EXPECT_FALSE(Record(grouped).Locked) << "with the zones that open with it";
    // Loaded while the first zone is still locked in the scene, so the open state can only come
    // from the record.
    EXPECT_FALSE(Restart(zone)->IsLocked);
}

TEST_F(ZonePaymentTest, ARequiredBuildingHoldsPaymentsBack) {
    AddZone(0, {});
    Zone* zone = AddZone(6, {{ResourceType::Wood, 10}});
    Node* lockNode = zone->GetNode().CreateChild("NeedBuild");
    auto* need = AddWired<NeedBuild>(*lockNode, assets);
    need->LockBuild = true;
    need->BuildType = BuildType::MainBuild;
    need->NeedLevel = 2;
    zone->needBuild = need;
    std::vector<std::string> warnings;
    HitPointControllerEvents::PlayHitPointStringAction.Add(
        this, [&](glm::vec3, std::string text, glm::vec4, std::string) { warnings.push_back(text); });
    // Level 1 is one short of the needed 2, so the requirement, and not a missing building, holds
    // the payment back.
    World().WorldBuilds.UpdateBuildLevel(BuildType::MainBuild, 1);
    zone->RefreshZone();
    Backpack().AddResource(ResourceType::Wood, 10);
    StandAt(zone);
    zone->StartDrop();
    Run(1.0f);
    EXPECT_EQ(Wood(), 10);
    // Warnings come at about 0 s and 0.7 s; the next is due near 1.4 s, after this 1.0 s run.
    EXPECT_EQ(warnings.size(), 2u) << "one warning per 0.7 s wait";
    EXPECT_EQ(warnings.front(), "升级  需要等级2");
    World().WorldBuilds.UpdateBuildLevel(BuildType::MainBuild, 2);
    // The wait under way has about 0.4 s left, so 0.6 s is enough for the routine to look again
    // and pay.
    Run(0.6f);
    EXPECT_LT(Wood(), 10) << "payment resumes once the building is up";
    // The event is shared by the whole program and the handler writes to a local vector, so it
    // must be removed before the test returns. The checks above are EXPECTs, which do not leave
    // the test early.
    HitPointControllerEvents::PlayHitPointStringAction.Remove(this);
}

// On the border between an open and a locked zone only one wall stands: the locked zone's is up,
// the open zone's is down.
TEST_F(ZonePaymentTest, ALockedZoneWallsItsOpenNeighbours) {
    Zone* open = AddZone(0, {});
    Zone* locked = AddZone(6, {{ResourceType::Wood, 5}});
    for (Zone* z : {open, locked}) {
        for (Anchor side : {Anchor::Left, Anchor::Right, Anchor::Top, Anchor::Bottom}) {
            Node* wall = z->GetNode().CreateChild("Wall" + std::string(ToString(side)));
            z->wallPlatforms.push_back(WallPlatform{side, wall});
        }
    }
    // Right is the side towards smaller x here: the locked zone is at x = 6, its neighbour at x =
    // 0, and the offset is -3. That is why the missing wall is reported on side Right below.
    locked->dropPointPresets.push_back(DropPointPreset{Anchor::Right, {-3, 0, 0}, {}, {}, {}});
    locked->RefreshZone();
    open->RefreshZone();
    const auto wall = [](Zone* z, Anchor a) {
        for (auto& w : z->wallPlatforms)
            if (w.ColliderAnchor == a) return w.ColliderWall->ActiveSelf();
        // A side without a wall also gives false, so the check on the open zone means something
        // only because walls were made for all four sides.
        return false;
    };
    EXPECT_TRUE(wall(locked, LocationZones::GetDirectionToPlatform(locked, open)));
    EXPECT_FALSE(wall(open, LocationZones::GetDirectionToPlatform(open, locked)));
    EXPECT_TRUE(locked->ValidationProblems().empty());
    locked->wallPlatforms.clear();
    EXPECT_EQ(locked->ValidationProblems(), (std::vector<std::string>{"no wall on side Right"}))
        << "every neighbouring side needs a wall";
}

TEST_F(ZonePaymentTest, ANewZoneIsAnnouncedOneReceiverPerPhysicsStep) {
    AddZone(0, {});
    Zone* zone = AddZone(6, {{ResourceType::Wood, 1}});
    std::vector<int> steps;
    int fixedSteps = 0;
    // Counts the scene's physics steps, giving the receivers a clock to note when they were
    // called.
    struct Counter : Component {
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    scene.CreateNode("counter")->AddComponent<Counter>()->steps = &fixedSteps;
    int a = 0, b = 0, c = 0;
    // The addresses of a, b and c serve only as three distinct owners for adding and removing;
    // their values are not used.
    LocationZones::UnlockedNewZoneAction.Add(&a, [&] { steps.push_back(fixedSteps); });
    LocationZones::UnlockedNewZoneAction.Add(&b, [&] { steps.push_back(fixedSteps); });
    LocationZones::UnlockedNewZoneAction.Add(&c, [&] { steps.push_back(fixedSteps); });
    Backpack().AddResource(ResourceType::Wood, 1);
    StandAt(zone);
    zone->StartDrop();
    Run(0.2f);
    // Removed before the ASSERT, which returns from the test when it fails and would leave
    // handlers pointing at dead locals.
    for (void* o : {static_cast<void*>(&a), static_cast<void*>(&b), static_cast<void*>(&c)})
        LocationZones::UnlockedNewZoneAction.Remove(o);
    ASSERT_EQ(steps.size(), 3u);
    // Only the gaps matter, not the step of the first call: a gap of 0 would mean two receivers
    // were called in the same step.
    EXPECT_EQ(steps[1] - steps[0], 1);
    EXPECT_EQ(steps[2] - steps[1], 1);
}

}  // namespace
}  // namespace eh::test
