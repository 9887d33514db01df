/*
 * Checks how MergeDuplicateRecords folds records that share a key inside a player document, and
 * the notes it leaves about it. The documents are read from JSON text, merged in place and then
 * examined through the record's own getters. Progress merges to the further state, larger numbers
 * and favourable flags, while backpack counts add up. A document without duplicates has to come
 * out unchanged and without notes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/save/DuplicateRecords.h"
#include "game/save/PlayerData.h"

namespace eh {
namespace {

PlayerData ReadDocument(const std::string& text) {
    PlayerData record;
    // Emptied first so that the worlds in the record, and with them the indexes in the notes, come
    // from the text alone.
    record.PlayerWorlds.clear();
    const JsonReadResult read = ReadJson(text, record);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(read.ok) << read.error;
    return record;
}

// Two records of Basic, each with part of the progress: after the merge one record holds the
// further progress of both.
struct MergeCase {
    const char* name;
    // Both texts are bare JSON members without outer braces; the loop splices each into a world
    // object behind its WorldType.
    const char* first;
    const char* second;
    // Runs on the merged Basic world; takes it by non-const reference so that it can use the
    // getters of the live record.
    std::function<void(PlayerWorld&)> check;
};

TEST(DuplicateRecords, TwoRecordsOfOneWorldKeepTheFurtherProgressOfBoth) {
    const MergeCase cases[] = {
        {"building levels and payments",
         R"("WorldBuilds":{"playerBuilds":[{"BuildType":4,"BuildLevel":3,"CollectedResourcesLevel":[{"BuildLevel":3,"CollectedResources":[{"ResourceType":0,"CollectedCount":2}]}]}]})",
         R"("WorldBuilds":{"playerBuilds":[{"BuildType":4,"BuildLevel":1,"CollectedResourcesLevel":[{"BuildLevel":3,"CollectedResources":[{"ResourceType":0,"CollectedCount":7}]}]},{"BuildType":5,"BuildLevel":2}]})",
         [](PlayerWorld& w) {
             // The level is the larger of 3 and 1. Payments towards level 3 become the larger of 2
             // and 7, not their sum, and the building found only in the second record is carried
             // over.
             EXPECT_EQ(w.WorldBuilds.GetBuildLevel(BuildType::Fireplace), 3);
             EXPECT_EQ(w.WorldBuilds.GetBuildLevel(BuildType::MainBuild), 2);
             EXPECT_EQ(w.WorldBuilds.GetCollectedResource(3, BuildType::Fireplace, ResourceType::Wood), 7);
         }},
        {"zones: unlocked and paid",
         R"("WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":false,"CollectedResources":[{"ResourceType":0,"CollectedCount":4}]}]})",
         R"("WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":true,"CollectedResources":[{"ResourceType":0,"CollectedCount":9},{"ResourceType":1,"CollectedCount":2}]},{"ZoneIndex":7,"Locked":true}]})",
         [](PlayerWorld& w) {
             // Zone 7 exists only in the second record and is added. In zone 3 one unlocked copy
             // is enough to unlock it, Wood takes the larger of 4 and 9, and the entry for kind 1
             // is added because the first record has none.
             ASSERT_EQ(w.WorldZones.playerZones.size(), 2u);
             const PlayerZone& zone = w.WorldZones.GetZoneData(3);
             EXPECT_FALSE(zone.Locked);
             ASSERT_EQ(zone.CollectedResources.size(), 2u);
             EXPECT_EQ(zone.CollectedResources[0].CollectedCount, 9);
             EXPECT_EQ(zone.CollectedResources[1].CollectedCount, 2);
         }},
        {"workbenches and storages",
         R"("WorldWorkbenches":{"playerWorkbenches":[{"WorkbenchType":1,"CollectedCount":5,"CraftedCount":0}]},"SurvivourStorages":{"survivorStorages":[{"StorageType":1,"CollectedResources":[{"ResourceType":1,"CollectedCount":3}]}]})",
         R"("WorldWorkbenches":{"playerWorkbenches":[{"WorkbenchType":1,"CollectedCount":1,"CraftedCount":4}]},"SurvivourStorages":{"survivorStorages":[{"StorageType":1,"CollectedResources":[{"ResourceType":1,"CollectedCount":8}]}]})",
         [](PlayerWorld& w) {
             // Each counter is merged on its own, so the result can mix both records: 5 collected
             // comes from the first, 4 crafted from the second.
             EXPECT_EQ(w.WorldWorkbenches.GetCollectedResourceForWorkbench(WorkbenchType::MetalMachine), 5);
             EXPECT_EQ(w.WorldWorkbenches.GetCraftedResourceForWorkbench(WorkbenchType::MetalMachine), 4);
             EXPECT_EQ(w.SurvivourStorages.GetCollectedResourceMainStorage(StorageType::RockStorage,
                                                                           ResourceType::Rock),
                       8);
         }},
        {"gates, fences and traps",
         R"("WorldGates":{"playerGates":[{"GateType":7,"GatesLevel":2,"PlayerFences":[{"FenceType":0,"Health":0,"Destructed":true}]}]},"WorldTraps":{"playerTraps":[{"TrapType":1,"TrapLevel":1,"IsDestructed":true,"TrapHealth":0}]})",
         R"("WorldGates":{"playerGates":[{"GateType":7,"GatesLevel":1,"PlayerFences":[{"FenceType":0,"Health":30,"Destructed":false}]}]},"WorldTraps":{"playerTraps":[{"TrapType":1,"TrapLevel":3,"IsDestructed":false,"TrapHealth":40}]})",
         [](PlayerWorld& w) {
             // The gate keeps level 2 from the first record, yet its fence comes out standing with
             // 30 health as in the second: the intact state wins over the destroyed one. The trap
             // likewise ends up intact and at the higher level.
             const PlayerGate& gate = w.WorldGates.GetGatesData(BuildType::MainGates);
             EXPECT_EQ(gate.GatesLevel, 2);
             ASSERT_EQ(gate.PlayerFences.size(), 1u);
             EXPECT_FALSE(gate.PlayerFences[0].Destructed);
             EXPECT_EQ(gate.PlayerFences[0].Health, 30);
             const PlayerTrap* trap = w.WorldTraps.GetTrapData(TrapType::Trap_02);
             ASSERT_NE(trap, nullptr);
             EXPECT_EQ(trap->TrapLevel, 3);
             EXPECT_FALSE(trap->IsDestructed);
         }},
        {"boxes, quests, piles and stands",
         R"("WorldArtifact":{"completedTutorial":true,"playerKeyBoxes":[{"BoxIndex":2,"IsLocked":true,"CanOpen":true}]},"WorldQuests":{"worldQuests":[{"QuestType":4,"IsCompleted":true,"TakeKey":false}]},"WorldRewardResources":{"worldRewardResources":[{"ID":9,"IsRewarded":false}]})",
         R"("WorldArtifact":{"completedTutorial":false,"playerKeyBoxes":[{"BoxIndex":2,"IsLocked":false,"CanOpen":false}]},"WorldQuests":{"worldQuests":[{"QuestType":4,"IsCompleted":false,"TakeKey":true}]},"WorldRewardResources":{"worldRewardResources":[{"ID":9,"IsRewarded":true}]},"WorldStands":{"worldStands":[{"StandIndex":1,"IsCompleted":true}]})",
         [](PlayerWorld& w) {
             // Flags merge towards progress, whichever record holds them: completed, can-open,
             // key-taken and rewarded stay true if one copy says so, whereas IsLocked stays true
             // only if both do. The box thus ends up unlocked from the second record and openable
             // from the first.
             EXPECT_TRUE(w.WorldArtifact.CompletedTutorial());
             EXPECT_FALSE(w.WorldArtifact.GetBoxArtifactData(2).IsLocked);
             EXPECT_TRUE(w.WorldArtifact.GetBoxArtifactData(2).CanOpen);
             EXPECT_TRUE(w.WorldQuests.IsCompleted(QuestType::QuestCage));
             EXPECT_TRUE(w.WorldQuests.GetQuestData(QuestType::QuestCage).TakeKey);
             EXPECT_TRUE(w.WorldRewardResources.GetInfo(9).IsRewarded);
             EXPECT_TRUE(w.WorldStands.GetStandData(1).IsCompleted);
         }},
    };
    for (const MergeCase& c : cases) {
        // The document holds a world of type 0 at index 0 and the two Basic records at 1 and 2,
        // which are the indexes the note has to name.
        PlayerData record = ReadDocument(std::string(R"({"PlayerWorlds":[{"WorldType":0},{"WorldType":1,)") +
                                         c.first + R"(},{"WorldType":1,)" + c.second + "}]}");
        std::vector<std::string> notes;

        MergeDuplicateRecords(record, notes);

        ASSERT_EQ(record.PlayerWorlds.size(), 2u) << c.name;
        EXPECT_EQ(notes.size(), 1u) << c.name;
        // The size check above is not fatal, so at() is used: with no note it throws instead of
        // reading past the end.
        EXPECT_EQ(notes.at(0),
                  "PlayerWorlds[2]: a second record of WorldType 1 (Basic); merged into PlayerWorlds[1]")
            << c.name;
        // Adds the case name to failures reported from inside the check, whose own assertions do
        // not mention it.
        SCOPED_TRACE(c.name);
        c.check(record.GetCurrencyWorld(WorldType::Basic));
    }
}

TEST(DuplicateRecords, DuplicatesInsideOneRecordAreFoldedAndNamedByTheirPath) {
    // Duplicates at several depths: kind 0 twice in the backpack, zone 2 twice in one world, kind
    // 0 twice inside the first of those zones, and one tutorial task twice.
    PlayerData record = ReadDocument(
        R"({"playerInventory":{"inventoryItems":[{"ResourceType":0,"Count":4,"Total":6},{"ResourceType":1,"Count":1,"Total":1},{"ResourceType":0,"Count":3,"Total":3}]},)"
        R"("PlayerWorlds":[{"WorldType":1,"WorldZones":{"playerZones":[{"ZoneIndex":2,"Locked":true,"CollectedResources":[{"ResourceType":0,"CollectedCount":1},{"ResourceType":0,"CollectedCount":5}]},{"ZoneIndex":2,"Locked":false}]}}],)"
        R"("PlayerTutorialTasks":[{"TutorialTaskType":3,"CompletedValue":1},{"TutorialTaskType":3,"CompletedValue":2}]})");
    std::vector<std::string> notes;

    MergeDuplicateRecords(record, notes);

    // Carried twice is carried: the backpack keeps the sum.
    EXPECT_EQ(record.playerInventory.GetResourceCount(ResourceType::Wood), 7);
    // The lifetime total is summed like the count: 6 + 3 = 9, next to 4 + 3 = 7.
    EXPECT_EQ(record.playerInventory.GetResourceTotalCount(ResourceType::Wood), 9);
    EXPECT_EQ(record.playerInventory.inventoryItems.size(), 2u);
    const PlayerZone& zone = record.GetCurrencyWorld(WorldType::Basic).WorldZones.GetZoneData(2);
    // The two zone records disagree and the unlocked one wins. The payments inside the zone take
    // the larger of 1 and 5, unlike the backpack, where amounts add up.
    EXPECT_FALSE(zone.Locked);
    ASSERT_EQ(zone.CollectedResources.size(), 1u);
    EXPECT_EQ(zone.CollectedResources[0].CollectedCount, 5);
    ASSERT_EQ(record.PlayerTutorialTasks.size(), 1u);
    EXPECT_EQ(record.PlayerTutorialTasks[0].CompletedValue, 2);
    // The order is part of the check: worlds come before the backpack and the tasks, and a
    // duplicate nested in a zone before the duplicate zone itself. Paths use the indexes of the
    // document as read, and enum keys carry their name in brackets while a plain index such as
    // ZoneIndex does not.
    const std::vector<std::string> expected = {
        "PlayerWorlds[0].WorldZones.playerZones[0].CollectedResources[1]: a second record of ResourceType 0 "
        "(Wood); merged into PlayerWorlds[0].WorldZones.playerZones[0].CollectedResources[0]",
        "PlayerWorlds[0].WorldZones.playerZones[1]: a second record of ZoneIndex 2; merged into "
        "PlayerWorlds[0].WorldZones.playerZones[0]",
        "playerInventory.inventoryItems[2]: a second record of ResourceType 0 (Wood); merged into "
        "playerInventory.inventoryItems[0]",
        "PlayerTutorialTasks[1]: a second record of TutorialTaskType 3 (LightAFire); merged into "
        "PlayerTutorialTasks[0]",
    };
    EXPECT_EQ(notes, expected);
}

TEST(DuplicateRecords, ADocumentWithoutDuplicatesIsLeftAsItIs) {
    PlayerData record;
    record.playerInventory.AddResource(ResourceType::Rock, 3);
    // A value unlike the kinds used elsewhere here; the merge has to keep its item as it stands.
    record.playerInventory.AddResource(static_cast<ResourceType>(99), 1);
    auto& world = record.GetCurrencyWorld();
    world.WorldBuilds.AddCollectedResource(1, BuildType::Fireplace, ResourceType::Wood, 4);
    // Same building and kind as the line above but another level, so it is a separate payment and
    // not a duplicate.
    world.WorldBuilds.AddCollectedResource(2, BuildType::Fireplace, ResourceType::Wood, 1);
    world.WorldZones.ChangeZoneData(5, false, {});
    // Zone 1 follows zone 5 on purpose for the check: an unsorted list must keep its order.
    world.WorldZones.ChangeZoneData(1, true, {});
    // Comparing the written text catches changes of order as well as of value.
    const std::string before = WriteJson(record);
    std::vector<std::string> notes;

    MergeDuplicateRecords(record, notes);

    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(WriteJson(record), before);
}

}  // namespace
}  // namespace eh
