/*
 * Checks what follows from a building's level: its prices, what is saved and reported, and whether
 * its body and trigger are shown. The first fixture gives one building a short price list, changes
 * its level through the record or LevelUp, and reads the record and the log. The second sets up a
 * location with two zones, switches their locks and lets the building judge again, by a direct
 * call or through the tutorial's change event.
 */
#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "game/buildings/CampFixture.h"
#include "game/core/TutorialControllerEvents.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

class BuildLevelsTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        // Entry n is the price of going from level n to n + 1, so the first is paid at level 0.
        // The empty third entry has nothing to pay and makes level 2 the last one.
        SetPrices(BuildType::MainBuild,
                  {Cost({{ResourceType::Wood, 20}, {ResourceType::Rock, 5}}),
                   Cost({{ResourceType::Wood, 20}, {ResourceType::Metal, 5}}), Cost({})});
    }
};

TEST_F(BuildLevelsTest, PricesCarryThePaymentsStoredForTheCurrentLevel) {
    World().WorldBuilds.UpdateBuildLevel(BuildType::MainBuild, 1);
    // The payment is stored under level 1, the level the building is loaded at, so it shows up in
    // entry 1: 7 of 20 wood, and still 0 metal.
    World().WorldBuilds.AddCollectedResource(1, BuildType::MainBuild, ResourceType::Wood, 7);
    Build* build = MakeBuild(BuildType::MainBuild);
    build->LoadBuild();
    const auto entries = build->GetBuildUpgradeResources();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].inventoryItems[0].ResourceType, ResourceType::Wood);
    EXPECT_EQ(entries[1].inventoryItems[0].Count, 20);
    EXPECT_EQ(entries[1].inventoryItems[0].CollectedCount, 7);
    EXPECT_EQ(entries[1].inventoryItems[1].CollectedCount, 0);
    EXPECT_TRUE(Build::IsEmptyEntry(entries[2]));
    EXPECT_FALSE(Build::IsEmptyEntry(entries[1]));
}

TEST_F(BuildLevelsTest, LevelsStopAtTheLastEntryAndStillSave) {
    Build* build = MakeBuild(BuildType::MainBuild);
    build->LoadBuild();
    EXPECT_EQ(build->MaxReachableLevel(), 2);
    // Asking for level 7 gives level 2, the index of the last entry, and the record gets the
    // limited value too.
    build->LevelUp(7);
    EXPECT_EQ(build->BuildLevel, 2);
    EXPECT_EQ(World().WorldBuilds.GetBuildLevel(BuildType::MainBuild), 2);
    // Capturing starts after the first level-up, so the save found in the log comes from the
    // second one, which changes no level.
    LogCapture log;
    build->LevelUp(3);
    EXPECT_EQ(build->BuildLevel, 2);
    EXPECT_TRUE(log.Contains("SaveData"));
    EXPECT_FALSE(build->StatusBarBuild->GetNode().ActiveSelf()) << "an empty last entry hides the panel";
}

TEST_F(BuildLevelsTest, OutsideTheGameLevelsAreNeitherSavedNorReported) {
    // Outside the game the building itself still goes to level 1; the record stays at 0 and no
    // event is logged.
    registry.InGame = false;
    Build* build = MakeBuild(BuildType::MainBuild);
    LogCapture log;
    build->LevelUp(1);
    EXPECT_EQ(build->BuildLevel, 1);
    EXPECT_EQ(World().WorldBuilds.GetBuildLevel(BuildType::MainBuild), 0);
    EXPECT_FALSE(log.Contains("structure_create"));
}

TEST_F(BuildLevelsTest, FirstConstructionAndUpgradesReportTheirEvents) {
    Build* build = MakeBuild(BuildType::MainBuild);
    // The event carries the node's name in lower case, so MainBuild is expected as mainbuild.
    build->GetNode().name = "MainBuild";
    LogCapture log;
    build->LevelUp(1);
    // Going from level 1 to 2 reports entry 1 of the price list, 20 wood and 5 metal, and not the
    // empty entry of the level reached.
    build->LevelUp(2);
    EXPECT_TRUE(
        log.Contains("[<color=gray>structure_create</color>]: [<color=yellow>structure_name</color>]: "
                     "<color=red>mainbuild</color>; [<color=yellow>structure_number</color>]: "
                     "<color=red>1</color>; [<color=yellow>structure_count</color>]: <color=red>1</color>; "
                     "[<color=yellow>structure_count_global</color>]: <color=red>1</color>; "
                     "[<color=yellow>create_type</color>]: <color=red>build</color>; "));
    EXPECT_TRUE(
        log.Contains("[<color=yellow>upgrade_level</color>]: <color=red>2</color>; "
                     "[<color=yellow>value_wood</color>]: <color=red>20</color>; "
                     "[<color=yellow>value_metal</color>]: <color=red>5</color>; "))
        << "the prices of the level just paid";
}

// Visibility by zones and by the tutorial.
class BuildVisibilityTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        SetPrices(BuildType::WoodStorage, {Cost({{ResourceType::Wood, 10}}), Cost({})});
        Node* node = scene.CreateNode("Location");
        location = AddWired<LocationZones>(*node, assets);
        // Buildings reach the zones through the registry, so the location is entered there by
        // hand.
        registry.CurrencyWorld = location;
        tree = AddZone(ZoneVariant::Tree, {0, 0, 0});
        stone = AddZone(ZoneVariant::Stone, {6, 0, 0});
    }
    Zone* AddZone(ZoneVariant variant, glm::vec3 at) {
        Node* n = scene.CreateNode("zone", &location->GetNode());
        n->SetLocalPosition(at);
        auto* z = AddWired<Zone>(*n, assets);
        z->ZoneVariant = variant;
        // Being a child node is not relied on: the zone is also put into the location's list
        // directly.
        location->zones.push_back(z);
        return z;
    }
    Build* StoneBuild(bool hideBody) {
        Build* b = MakeBuild(BuildType::WoodStorage);
        b->needZoneVariantForOpen = ZoneVariant::Stone;
        b->hideBody = hideBody;
        return b;
    }
    bool TriggerShown(Build* b) { return b->StatusBarBuild->TriggerZoneContainer->ActiveSelf(); }

    LocationZones* location = nullptr;
    Zone* tree = nullptr;
    Zone* stone = nullptr;
};

TEST_F(BuildVisibilityTest, ABuildingShowsOnceAZoneOfItsVariantIsOpen) {
    struct Case {
        bool hideBody;
        bool stoneOpen;
        bool bodyShown;
        bool triggerShown;
    };
    // The columns are hideBody, stoneOpen, bodyShown and triggerShown. hideBody matters only while
    // the zone is locked: the first row hides the body, the third shows it without its trigger.
    // Once the zone is open both are shown either way.
    const Case cases[] = {{true, false, false, false},
                          {true, true, true, true},
                          {false, false, true, false},
                          {false, true, true, true}};
    for (const Case& c : cases) {
        // The tree zone is open in every case, so the rows with a locked stone zone also show that
        // an open zone of another variant does not help.
        tree->IsLocked = false;
        stone->IsLocked = !c.stoneOpen;
        Build* b = StoneBuild(c.hideBody);
        b->CheckUnlockedBuild();
        EXPECT_EQ(b->buildBody->ActiveSelf(), c.bodyShown) << c.hideBody << c.stoneOpen;
        EXPECT_EQ(TriggerShown(b), c.triggerShown) << c.hideBody << c.stoneOpen;
        // The flag follows the zone alone. In the third row the body is visible while the flag is
        // false, so the two must not be taken for the same thing.
        EXPECT_EQ(b->bodyActive, c.stoneOpen);
    }
}

TEST_F(BuildVisibilityTest, ADefaultUnlockedZoneDoesNotCount) {
    stone->IsLocked = false;
    // The zone is unlocked just as in the cases above; this flag is the one difference that keeps
    // the building closed.
    stone->DefaultUnlocked = true;
    Build* b = StoneBuild(true);
    b->CheckUnlockedBuild();
    EXPECT_FALSE(b->bodyActive);
}

TEST_F(BuildVisibilityTest, DuringTheTutorialTheBuildTaskDecides) {
    stone->IsLocked = false;
    // The two addresses only serve to tell one target from the other; there are no objects behind
    // them, so the rule under test may compare the pointers but not read through them.
    auto* mine = reinterpret_cast<TutorialTarget*>(0x10);
    auto* other = reinterpret_cast<TutorialTarget*>(0x20);
    bool mineDone = false;
    tutorial.complete = false;
    tutorial.current = other;
    // mineDone is captured by reference, so setting it later changes the answer without a new
    // callback.
    tutorial.isComplete = [&](const TutorialTarget* t) { return t == mine && mineDone; };
    Build* b = StoneBuild(true);
    b->tutorialTargets = {mine};

    // The first check is a direct call; the later ones raise the event, which also shows that the
    // building listens to it.
    b->TutorialTargetChanged();
    EXPECT_FALSE(b->bodyActive) << "its zone variant is open, but its task is not current";
    tutorial.current = mine;
    TutorialControllerEvents::TutorialTargetChangedAction.Raise();
    EXPECT_TRUE(b->bodyActive);
    EXPECT_TRUE(b->buildBody->ActiveSelf());
    tutorial.current = other;
    mineDone = true;
    TutorialControllerEvents::TutorialTargetChangedAction.Raise();
    EXPECT_TRUE(b->bodyActive) << "a done task keeps it shown";

    tutorial.complete = true;
    // Its own task is still done at this point, so the tutorial's rule would keep the building
    // shown; locking the zone makes the two rules disagree.
    stone->IsLocked = true;
    TutorialControllerEvents::TutorialTargetChangedAction.Raise();
    EXPECT_FALSE(b->bodyActive) << "after the tutorial the zone rule decides";
}

}  // namespace
}  // namespace eh::test
