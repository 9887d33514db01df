/*
 * Pins the text format of the save document: which keys and numbers a record is written with, and
 * how text is read back into PlayerData. The tests fill records through their own methods and
 * compare what WriteJson gives, or pass text to ReadJson and look at the fields. Stored games
 * depend on this format, so a failure here can mean that existing saves would read differently.
 * The last test covers JsonDateTime, its clock and its conversions.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "engine/storage/JsonRecord.h"
#include "game/save/PlayerData.h"

namespace eh::test {
namespace {

TEST(SaveDocument, FreshRecordHasOneWorldPerWorldTypeInOrder) {
    PlayerData fresh;
    ASSERT_EQ(fresh.PlayerWorlds.size(), 2u);
    EXPECT_EQ(fresh.PlayerWorlds[0].WorldType, WorldType::Tutorial);
    EXPECT_EQ(fresh.PlayerWorlds[1].WorldType, WorldType::Basic);
    // The default of a bare record; starting a new game through LoadPlayer gives 20 instead.
    EXPECT_EQ(fresh.CurrencyHealth, 100);
    EXPECT_EQ(fresh.ConcreteWorld, WorldType::Basic);
    EXPECT_EQ(fresh.dateLastRateTry.value, 0);
}

TEST(SaveDocument, UnknownKeysAreIgnoredAndMissingKeysKeepTheirDefaults) {
    PlayerData record;
    const auto result = ReadJson(
        R"({"playerCoins":7,"futureFeature":{"x":[1,2]},"PlayerWorlds":[{"WorldType":1,"WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":false,"Extra":1}]}}]})",
        record);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(record.playerCoins, 7);
    EXPECT_EQ(record.playerLevel, 1);
    EXPECT_EQ(record.CurrencyHealth, 100);
    EXPECT_TRUE(record.isMusicOn);
    const auto& zone = record.GetCurrencyWorld(WorldType::Basic).WorldZones.playerZones.at(0);
    EXPECT_EQ(zone.ZoneIndex, 3);
    EXPECT_FALSE(zone.Locked);
    EXPECT_TRUE(zone.CollectedResources.empty());

    // The document named only Basic; the Tutorial record is made up again.
    record.EnsureWorldRecords();
    // The missing record is appended, so Tutorial now stands behind Basic. A position in
    // PlayerWorlds therefore does not tell which world it holds; GetCurrencyWorld finds the record
    // by its type.
    ASSERT_EQ(record.PlayerWorlds.size(), 2u);
    EXPECT_EQ(record.PlayerWorlds[1].WorldType, WorldType::Tutorial);
    EXPECT_EQ(WriteJson(record).find("futureFeature"), std::string::npos);
}

TEST(SaveDocument, EnumerationsAreWrittenAsTheirNumbers) {
    PlayerData record;
    record.playerInventory.AddResource(ResourceType::None, 1);
    record.playerInventory.AddResource(ResourceType::Ore, 2);
    record.GetCurrencyWorld().WorldBuilds.UpdateBuildLevel(BuildType::None, 1);
    const std::string text = WriteJson(record);
    // None is 4 and Ore 5 here, and None is 16 among the builds, so None is neither 0 nor the same
    // number in both enumerations. Renumbering the enumerators would change the meaning of stored
    // games.
    EXPECT_NE(text.find(R"({"ResourceType":4,"Count":1,"Total":1},{"ResourceType":5,"Count":2,"Total":2})"),
              std::string::npos);
    EXPECT_NE(text.find(R"({"BuildType":16,"BuildLevel":1,"CollectedResourcesLevel":[]})"),
              std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(SaveDocument, AFilledRecordReadsBackToTheSameDocument) {
    PlayerData record;
    record.playerCoins = 1234;
    record.CurrencyTimeOfDay = TimeOfDay::Night;
    record.dateLastRateTry.value = kStartFileTime;
    record.PlayerTutorialTasks.push_back({TutorialTaskType::LightAFire, 3});
    record.playerInventory.AddResource(ResourceType::Crystal, 0);  // items at 0 are kept
    auto& world = record.GetCurrencyWorld();
    world.WorldBuilds.AddCollectedResource(2, BuildType::Fireplace, ResourceType::Wood, 5);
    world.WorldGates.UpdateGatesDate(BuildType::MainGates, {{FenceType::Third, 40, false}});
    world.WorldGates.GetGatesData(BuildType::MainGates)
        .RepairResources.inventoryItems.emplace_back(ResourceType::Rock, 3);
    world.WorldTraps.UpdateTrapData(TrapType::Trap_02, 1, 50, false);
    world.WorldArtifact.GetBoxArtifactData(4);
    auto cagePrice = std::make_shared<BuildUpgradeResources>();
    cagePrice->inventoryItems.emplace_back(ResourceType::Key, 1);
    world.WorldQuests.SaveQuestData(QuestType::QuestCage, true, true, cagePrice);
    world.WorldStands.UpdateData(1, false, {InventoryResourceBuild(ResourceType::FireArtifact, 3)});
    world.WorldRewardResources.UpdateRewardInfo(9, true);
    world.SurvivourStorages.SetCollectedResourceMainStorage(StorageType::RockStorage, ResourceType::Rock, 12);

    const std::string text = WriteJson(record);
    PlayerData reread;
    ASSERT_TRUE(ReadJson(text, reread).ok);
    // Equal texts cannot show a value that neither of them holds, so the item at 0 and the
    // collected wood are checked directly as well.
    EXPECT_EQ(WriteJson(reread), text);
    EXPECT_EQ(reread.playerInventory.inventoryItems.size(), 1u);
    EXPECT_EQ(reread.GetCurrencyWorld().WorldBuilds.GetCollectedResource(2, BuildType::Fireplace,
                                                                         ResourceType::Wood),
              5);
}

TEST(SaveDocument, WorldRecordKeysAreInTheirFixedOrder) {
    PlayerWorld world(WorldType::Basic);
    // The stored text does not simply repeat the arguments: this trap is passed 0 and false and is
    // written with TrapHealth 0 and IsDestructed true, and the fence below is passed 10 and true
    // and is written with Health 0.
    world.WorldTraps.UpdateTrapData(TrapType::Trap_01, 2, 0, false);
    world.WorldGates.UpdateGatesDate(BuildType::SecondGates, {{FenceType::First, 10, true}});
    const std::string text = WriteJson(world);
    EXPECT_NE(
        text.find(
            R"({"TrapType":0,"TrapLevel":2,"IsDestructed":true,"TrapHealth":0,"CollectedResource":{"ResourceType":0,"CollectedCount":0}})"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find(
            R"({"GateType":8,"GatesLevel":0,"RepairResources":{"IsLastUpgrade":false,"inventoryItems":[]},"PlayerFences":[{"FenceType":0,"Health":0,"Destructed":true}]})"),
        std::string::npos)
        << text;
}

}  // namespace
}  // namespace eh::test

namespace eh::test {
namespace {

TEST(JsonDateTime, FileTimeFromTheInjectedClockUnderTheValueKey) {
    UtcClock::SetForTests(kStartFileTime);
    const JsonDateTime now = JsonDateTime::Now();
    UtcClock::Advance(90.5);
    EXPECT_DOUBLE_EQ(now.SecondsUntilNow(), 90.5);
    // The clock is shared by the whole test program, so it is handed back before the remaining
    // checks, which no longer need it.
    UtcClock::UseSystem();

    EXPECT_EQ(now.value, kStartFileTime);
    // File time counts steps of 100 ns from 1601 and Unix time counts seconds from 1970, which lie
    // 11644473600 seconds apart: (1767225600 + 11644473600) * 10000000 = 134116992000000000.
    EXPECT_EQ(now.ToUnixSeconds(), 1'767'225'600);
    EXPECT_EQ(JsonDateTime::FromUnixSeconds(1'767'225'600), now);
    EXPECT_EQ(WriteJson(now), R"({"value":134116992000000000})");
    EXPECT_FALSE(JsonDateTime{}.IsSet());
}

}  // namespace
}  // namespace eh::test
