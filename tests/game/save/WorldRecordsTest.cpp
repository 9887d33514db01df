/*
 * Checks the save records of one world as plain objects, with no store or scene behind them. A
 * test changes a record through its update methods, then reads both the lookup result and the list
 * beneath it, because the list shows whether a lookup added, reused or skipped a record. The types
 * differ in just that: a zone or storage lookup adds a record, a gate lookup hands out a detached
 * one, and a lookup of an unknown trap gives null. The last test puts the parts together in a
 * PlayerWorld and pins down what ClearAll leaves standing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/save/PlayerWorld.h"

namespace eh {
namespace {

// The required amount is a fixed 100, since the zone tests that use this look at the collected
// counts alone.
BuildUpgradeResources Price(std::initializer_list<std::pair<ResourceType, int>> collected) {
    BuildUpgradeResources price;
    for (auto [type, count] : collected) {
        InventoryResourceBuild entry(type, 100);
        entry.CollectedCount = count;
        price.inventoryItems.push_back(entry);
    }
    return price;
}

TEST(WorldZones, FindOrCreateAppendsOneLockedRecord) {
    WorldZones zones;
    zones.GetZoneData(7);
    PlayerZone& first = zones.GetZoneData(4);
    first.Locked = false;
    EXPECT_FALSE(zones.GetZoneData(4).Locked);  // the same record
    ASSERT_EQ(zones.playerZones.size(), 2u);
    // Records stay in the order they were first asked for, not sorted by index: 7 is at position 0
    // and 4 at position 1.
    EXPECT_EQ(zones.playerZones[1].ZoneIndex, 4);  // appended at the end
    EXPECT_TRUE(zones.playerZones[0].Locked);
}

// The second call does not name Ore, so its 9 must survive at the front while Wood 3 and Rock 5
// are added behind it. Replacing the whole list would leave two entries.
TEST(WorldZones, ChangeZoneDataSetsPricedEntriesAndKeepsOthers) {
    WorldZones zones;
    zones.ChangeZoneData(2, true, Price({{ResourceType::Ore, 9}}));
    zones.ChangeZoneData(2, false, Price({{ResourceType::Wood, 3}, {ResourceType::Rock, 5}}));

    const auto& paid = zones.GetZoneData(2).CollectedResources;
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0].ResourceType, ResourceType::Ore);
    EXPECT_EQ(paid[0].CollectedCount, 9);
    EXPECT_EQ(paid[1].CollectedCount, 3);
    EXPECT_EQ(paid[2].CollectedCount, 5);
    EXPECT_EQ(zones.GetUnLockedZones().size(), 1u);
}

// The collected counts start at 10, 11 and 12 and must all drop to 0, with the entries themselves
// still there: at(0) throws on an emptied list. Unlocking everything afterwards gives 3 zones
// because the records were kept.
TEST(WorldZones, ClearLocksAndZeroesButKeepsRecords) {
    WorldZones zones;
    for (int i = 0; i < 3; ++i)
        zones.ChangeZoneData(i, false, Price({{ResourceType::Wood, 10 + i}}));
    zones.Clear();
    ASSERT_EQ(zones.playerZones.size(), 3u);
    for (const auto& zone : zones.playerZones) {
        EXPECT_TRUE(zone.Locked);
        EXPECT_EQ(zone.CollectedResources.at(0).CollectedCount, 0);
    }
    zones.UnLockedAllZones();
    EXPECT_EQ(zones.GetUnLockedZones().size(), 3u);
}

TEST(WorldBuilds, LevelsAndPaymentsPerBuildingAndLevel) {
    WorldBuilds builds;
    EXPECT_EQ(builds.GetBuildLevel(BuildType::Armory), 0);
    EXPECT_FALSE(builds.IsUnlocked(BuildType::Armory));
    builds.UpdateBuildLevel(BuildType::Armory, 0);
    builds.UpdateBuildLevel(BuildType::Fireplace, 2);
    // A building at level 0 does not count as built, so Armory at 0 and Fireplace at 2 give 1.
    EXPECT_EQ(builds.GetBuildCountBuilt(), 1);
    EXPECT_TRUE(builds.IsUnlocked(BuildType::Fireplace));

    // Payments add up per building, level and resource: 4 + 3 = 7 for level 2. The 100 paid
    // towards level 3 must not show there, and the lookups below change one part of the key at a
    // time to get 0.
    builds.AddCollectedResource(2, BuildType::MainBuild, ResourceType::Wood, 4);
    builds.AddCollectedResource(2, BuildType::MainBuild, ResourceType::Wood, 3);
    builds.AddCollectedResource(3, BuildType::MainBuild, ResourceType::Wood, 100);
    EXPECT_EQ(builds.GetCollectedResource(2, BuildType::MainBuild, ResourceType::Wood), 7);
    EXPECT_EQ(builds.GetCollectedResource(2, BuildType::MainBuild, ResourceType::Rock), 0);
    EXPECT_EQ(builds.GetCollectedResource(1, BuildType::MainBuild, ResourceType::Wood), 0);
    EXPECT_EQ(builds.GetCollectedResource(2, BuildType::Portal, ResourceType::Wood), 0);
    EXPECT_EQ(builds.GetBuildLevel(BuildType::MainBuild), 0);  // paying does not build

    // LoadDataToBuild and UpdateBuildData work on a type local to this test, so they reach the two
    // fields by name; renaming either field breaks them. The 9 is there to be overwritten by the
    // stored level 2.
    struct FakeBuild {
        eh::BuildType BuildType = eh::BuildType::Fireplace;
        int BuildLevel = 9;
    } body;
    builds.LoadDataToBuild(body);
    EXPECT_EQ(body.BuildLevel, 2);
    body.BuildLevel = 3;
    builds.UpdateBuildData(body);
    EXPECT_EQ(builds.GetBuildLevel(BuildType::Fireplace), 3);

    builds.Clear();
    EXPECT_TRUE(builds.playerBuilds.empty());
}

// The level argument picks which payments are read, not which price list gets them. The 6 wood and
// 1 metal paid at level 2 appear on all four lists, whose wood prices are 10, 20, 30 and 40.
// IsLastUpgrade stays false even on the last one.
TEST(WorldBuilds, PriceListsCarryThePaymentsOfTheGivenLevelForEveryEntry) {
    WorldBuilds builds;
    builds.AddCollectedResource(2, BuildType::Armory, ResourceType::Wood, 6);
    builds.AddCollectedResource(2, BuildType::Armory, ResourceType::Metal, 1);
    std::vector<BuildResources> table(4);
    for (int level = 0; level < 4; ++level) {
        table[level].inventoryItems = {InventoryItem(ResourceType::Wood, 10 * (level + 1)),
                                       InventoryItem(ResourceType::Metal, level + 1)};
    }

    const auto prices = builds.GetBuildUpgradeResources(2, BuildType::Armory, table);

    ASSERT_EQ(prices.size(), 4u);
    for (int level = 0; level < 4; ++level) {
        ASSERT_EQ(prices[level].inventoryItems.size(), 2u);
        const auto& wood = prices[level].inventoryItems[0];
        EXPECT_EQ(wood.Count, 10 * (level + 1));
        EXPECT_EQ(wood.Total, 10 * (level + 1));
        EXPECT_EQ(wood.CollectedCount, 6);
        EXPECT_EQ(prices[level].inventoryItems[1].CollectedCount, 1);
        EXPECT_FALSE(prices[level].IsLastUpgrade);
    }
}

TEST(WorldGates, StoresFencesAndHandsOutDetachedRecordsForUnknownGates) {
    WorldGates gates;
    // This reference is kept across later lookups and read again below, so handing out another
    // detached record must neither move nor free the earlier one.
    PlayerGate& unsaved = gates.GetGatesData(BuildType::MainGates);
    unsaved.GatesLevel = 5;
    EXPECT_TRUE(gates.playerGates.empty());
    EXPECT_EQ(WriteJson(gates), R"({"playerGates":[]})");

    // Each call for a gate without a record hands out a new one: nothing written before shows.
    EXPECT_EQ(gates.GetGatesData(BuildType::MainGates).GatesLevel, 0);
    EXPECT_NE(&gates.GetGatesData(BuildType::MainGates), &unsaved);
    EXPECT_EQ(unsaved.GatesLevel, 5);  // earlier records stay valid
    EXPECT_EQ(gates.GetGatesData(BuildType::SecondGates).GateType, BuildType::SecondGates);

    gates.UpdateGatesDate(BuildType::MainGates,
                          {{FenceType::First, 30, false}, {FenceType::Second, 25, true}});
    // The second update names the first fence alone: its health goes from 30 to 12, and the second
    // fence keeps its entry. That fence was reported destroyed with 25 health left, and is stored
    // with 0.
    gates.UpdateGatesDate(BuildType::MainGates, {{FenceType::First, 12, false}});
    ASSERT_EQ(gates.playerGates.size(), 1u);
    const auto& fences = gates.playerGates[0].PlayerFences;
    ASSERT_EQ(fences.size(), 2u);
    EXPECT_EQ(fences[0].Health, 12);
    EXPECT_EQ(fences[1].Health, 0);  // destroyed
    EXPECT_TRUE(fences[1].Destructed);
    // Once a gate has a record, the lookup returns that record itself. Its level is 0, so the 5
    // written to the detached record did not come across.
    EXPECT_EQ(&gates.GetGatesData(BuildType::MainGates), &gates.playerGates[0]);
    EXPECT_EQ(gates.playerGates[0].GatesLevel, 0);
}

TEST(WorldTraps, DestroyedWhenDeadOrOutOfHealth) {
    WorldTraps traps;
    EXPECT_EQ(traps.GetTrapData(TrapType::Trap_03), nullptr);
    struct Case {
        int health;
        bool dead;
        bool destroyed;
    };
    // Health of exactly 0 already counts as destroyed, and the dead flag decides alone: 10 health
    // with the flag set is destroyed too. All four cases update the same trap, which must still
    // have a single record at the end.
    for (const Case c :
         {Case{10, false, false}, Case{0, false, true}, Case{-3, false, true}, Case{10, true, true}}) {
        traps.UpdateTrapData(TrapType::Trap_03, 2, c.health, c.dead);
        ASSERT_NE(traps.GetTrapData(TrapType::Trap_03), nullptr);
        EXPECT_EQ(traps.GetTrapData(TrapType::Trap_03)->IsDestructed, c.destroyed) << c.health << c.dead;
    }
    EXPECT_EQ(traps.playerTraps.size(), 1u);
}

TEST(SurvivourStorages, LookupsCreateTheStorageRecord) {
    SurvivourStorages storages;
    // Even this read adds the storage's record, but no entry for the resource it asked about.
    EXPECT_EQ(storages.GetCollectedResourceMainStorage(StorageType::OreStorage, ResourceType::Ore), 0);
    ASSERT_EQ(storages.survivorStorages.size(), 1u);
    EXPECT_TRUE(storages.survivorStorages[0].CollectedResources.empty());

    storages.SetCollectedResourceMainStorage(StorageType::OreStorage, ResourceType::Ore, 8);
    // Setting replaces the amount, so 8 and then 5 reads back as 5, where a building's payments
    // would have added up to 13.
    storages.SetCollectedResourceMainStorage(StorageType::OreStorage, ResourceType::Ore, 5);
    EXPECT_EQ(storages.GetCollectedResourceMainStorage(StorageType::OreStorage, ResourceType::Ore), 5);
    storages.Clear();
    // Clearing empties the storage's resources and keeps its record, unlike buildings, whose list
    // becomes empty.
    ASSERT_EQ(storages.survivorStorages.size(), 1u);
    EXPECT_TRUE(storages.survivorStorages[0].CollectedResources.empty());
}

TEST(WorldArtifact, BoxesAndTheTutorialSwitch) {
    WorldArtifact artifact;
    const auto& box = artifact.GetBoxArtifactData(3);
    EXPECT_TRUE(box.IsLocked);
    EXPECT_FALSE(box.CanOpen);
    artifact.UpdateBoxArtifactData(3, false, true);
    EXPECT_FALSE(artifact.GetBoxArtifactData(3).IsLocked);
    EXPECT_EQ(artifact.playerKeyBoxes.size(), 1u);

    std::vector<bool> raised;
    // The action is static and the listener writes to a local vector, so it has to be removed
    // before the test ends. The vector's address serves as the key for that.
    WorldArtifact::SwitchTutorialAction.Add(&raised, [&](bool on) { raised.push_back(on); });
    artifact.ChangeStateTutorial(true);
    WorldArtifact::SwitchTutorialAction.Remove(&raised);
    // The value raised is the opposite of the argument: changing the state to true raises false.
    EXPECT_EQ(raised, std::vector<bool>{false});

    artifact.Clear();
    EXPECT_TRUE(artifact.playerKeyBoxes.empty());
    // The tutorial state outlives Clear, which drops the boxes.
    EXPECT_TRUE(artifact.CompletedTutorial());
}

TEST(WorldQuestsAndStands, StoreStateAndPrices) {
    WorldQuests quests;
    EXPECT_FALSE(quests.IsCompleted(QuestType::QuestBoss));
    InventoryResourceBuild key(ResourceType::Key, 1);
    key.CollectedCountInProcess = 1;
    auto questPrice = std::make_shared<BuildUpgradeResources>();
    questPrice->inventoryItems = {key};
    // The record has to share this pointer. With a copy of the entries, the count changed through
    // questPrice below would be missing from the JSON.
    quests.SaveQuestData(QuestType::QuestBoss, true, true, questPrice);
    EXPECT_TRUE(quests.IsCompleted(QuestType::QuestBoss));
    EXPECT_TRUE(quests.GetQuestData(QuestType::QuestBoss).TakeKey);
    EXPECT_EQ(quests.GetQuestData(QuestType::QuestBoss).ResourcesCollection->inventoryItems.at(0), key);
    // The record took the quest's entries over: what the quest is paid later is in the next save.
    questPrice->inventoryItems[0].CollectedCount = 1;
    EXPECT_NE(WriteJson(quests).find(R"("ResourceType":13,"Count":1,"Total":1,"CollectedCount":1,)"),
              std::string::npos)
        << WriteJson(quests);

    WorldStands stands;
    InventoryResourceBuild artifact(ResourceType::FireArtifact, 3);
    artifact.CollectedCount = 2;
    artifact.CollectedCountInProcess = 3;
    stands.UpdateData(5, false, {artifact});
    // A second update of the same stand replaces its resource list, so one entry remains, not two.
    // The collected count of 2 is kept, but the amount in process is stored as 0 although 3 was
    // passed.
    stands.UpdateData(5, true, {artifact});
    ASSERT_EQ(stands.worldStands.size(), 1u);
    const auto& stored = stands.GetStandData(5).Resources.inventoryItems;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].CollectedCount, 2);
    EXPECT_EQ(stored[0].CollectedCountInProcess, 0);
    EXPECT_TRUE(stands.GetStandData(5).IsCompleted);

    WorldRewardResources piles;
    EXPECT_FALSE(piles.GetInfo(4).IsRewarded);
    piles.UpdateRewardInfo(4, true);
    EXPECT_TRUE(piles.GetInfo(4).IsRewarded);
    EXPECT_EQ(piles.worldRewardResources.size(), 1u);
}

TEST(PlayerWorld, ClearAllLeavesQuestsPilesAndStands) {
    // Each part gets something to lose first, as the checks after ClearAll would prove nothing on
    // a fresh world.
    PlayerWorld world(WorldType::Basic);
    world.WorldBuilds.UpdateBuildLevel(BuildType::Armory, 2);
    world.WorldWorkbenches.UpdateWorkbenchData(WorkbenchType::MetalMachine, 4, 2);
    world.SurvivourStorages.SetCollectedResourceMainStorage(StorageType::RockStorage, ResourceType::Rock, 5);
    world.WorldGates.UpdateGatesDate(BuildType::MainGates, {{FenceType::First, 1, false}});
    world.WorldTraps.UpdateTrapData(TrapType::Trap_01, 1, 1, false);
    world.WorldArtifact.GetBoxArtifactData(1);
    world.WorldArtifact.completedTutorial = true;
    world.WorldZones.ChangeZoneData(1, false, {});
    world.WorldQuests.GetQuestData(QuestType::QuestCage).IsCompleted = true;
    world.WorldRewardResources.UpdateRewardInfo(1, true);
    world.WorldStands.UpdateData(1, true, {});

    world.ClearAll();

    EXPECT_TRUE(world.WorldBuilds.playerBuilds.empty());
    EXPECT_TRUE(world.WorldWorkbenches.playerWorkbenches.empty());
    EXPECT_EQ(world.WorldWorkbenches.GetCraftedResourceForWorkbench(WorkbenchType::MetalMachine), 0);
    // Three outcomes are expected. Buildings, workbenches, gates, traps and key boxes lose their
    // records; storages and zones keep theirs, emptied or locked again; quests, piles, stands and
    // the completed tutorial stay as they were.
    EXPECT_TRUE(world.SurvivourStorages.survivorStorages.at(0).CollectedResources.empty());
    EXPECT_TRUE(world.WorldGates.playerGates.empty());
    EXPECT_TRUE(world.WorldTraps.playerTraps.empty());
    EXPECT_TRUE(world.WorldArtifact.playerKeyBoxes.empty());
    EXPECT_TRUE(world.WorldArtifact.completedTutorial);
    EXPECT_TRUE(world.WorldZones.playerZones.at(0).Locked);
    EXPECT_TRUE(world.WorldQuests.IsCompleted(QuestType::QuestCage));
    EXPECT_TRUE(world.WorldRewardResources.GetInfo(1).IsRewarded);
    EXPECT_TRUE(world.WorldStands.GetStandData(1).IsCompleted);
}

}  // namespace
}  // namespace eh
