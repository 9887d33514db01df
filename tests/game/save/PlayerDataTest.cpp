/*
 * Tests the player record and the storage around it: coins, days, building counts, starting over,
 * collected amounts and the tutorial. The first tests work on a bare PlayerData; the fixture tests
 * call LoadPlayer first and then reach the loaded record through Record(). Listeners are added to
 * static actions under the address of a local variable and have to be removed before that variable
 * goes out of scope.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerTutorial.h"

namespace eh::test {
namespace {

// With Tweens present a coin change counts up over time. After 0.1 s the first change is still
// below 10; the second call finishes it at 10 and counts on to 20, so no coins are lost when
// changes overlap.
TEST(PlayerData, ASecondCoinChangeFinishesTheFirstAndRunsOnFromThere) {
    Scene scene;
    Tweens tweens(scene);
    PlayerData record;
    std::vector<int> shown;
    // The listener records the visible balance at each announcement, which lets the test look for
    // the intermediate stop at 10.
    PlayerData::PlayerChangeCoinAction.Add(&shown, [&] { shown.push_back(record.playerCoins); });

    record.ChangeCoins(10);
    scene.Tick(0.1f);
    EXPECT_LT(record.playerCoins, 10);  // still counting
    record.ChangeCoins(10);
    EXPECT_EQ(record.playerCoins, 10);  // the first change jumped to its end
    for (int i = 0; i < 7; ++i)
        scene.Tick(0.1f);
    PlayerData::PlayerChangeCoinAction.Remove(&shown);

    EXPECT_EQ(record.playerCoins, 20);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), 20);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 10), shown.end());
}

TEST(PlayerData, CoinChangesLandOnTheSumAndAreAnnounced) {
    PlayerData record;
    int announced = 0;
    PlayerData::PlayerChangeCoinAction.Add(&announced, [&] { ++announced; });
    record.ChangeCoins(10);
    record.ChangeCoins(10);
    // Nothing is ticked in this test, so the sum 10 + 10 - 5 = 15 has to be readable right after
    // the calls.
    record.ChangeCoins(-5);
    PlayerData::PlayerChangeCoinAction.Remove(&announced);
    EXPECT_EQ(record.PlayerCoins(), 15);
    EXPECT_GE(announced, 3);
}

TEST(PlayerData, DaysRaiseTheRecordAndResetLeavesIt) {
    PlayerData record;
    record.AddCurrencyDay(3);
    record.AddCurrencyNight(2);
    EXPECT_EQ(record.TotalDays(), 3);
    // TotalDays is the best run, not a running sum: after 3 days, a reset and 1 more day it is
    // still 3, not 4.
    record.ResetDays();
    record.AddCurrencyDay(1);
    EXPECT_EQ(record.PlayerDay(), 1);
    EXPECT_EQ(record.PlayerNights(), 0);
    EXPECT_EQ(record.TotalDays(), 3);
}

TEST(PlayerData, BuiltCountsPerWorldAndInAll) {
    PlayerData record;
    record.GetCurrencyWorld(WorldType::Tutorial).WorldBuilds.UpdateBuildLevel(BuildType::PortalTutorial, 1);
    record.GetCurrencyWorld(WorldType::Basic).WorldBuilds.UpdateBuildLevel(BuildType::Armory, 2);
    // Level 0 does not count as built, so Basic has one building and both worlds together have
    // two.
    record.GetCurrencyWorld(WorldType::Basic).WorldBuilds.UpdateBuildLevel(BuildType::Crest, 0);
    EXPECT_EQ(record.GetBuiltCount(WorldType::Basic), 1);
    EXPECT_EQ(record.GetBuiltCount(), 2);
    record.SetPlayerWorld(WorldType::Tutorial);
    // Compares addresses: the getter must return the stored world itself, not a copy, and without
    // an argument it follows SetPlayerWorld.
    EXPECT_EQ(&record.GetCurrencyWorld(), &record.PlayerWorlds[0]);
}

using PlayerStorageRecord = SaveStoreTest;

TEST_F(PlayerStorageRecord, DropAllPreparesANewGameInTheCurrentWorld) {
    storage.LoadPlayer();
    auto& record = Record();
    // Each field gets a value unlike the one expected after DropAll, so a field left out of the
    // reset would show.
    record.CurrencyHealth = 77;
    record.CurrencyTimeOfDay = TimeOfDay::Night;
    record.CurrencySessionDuration = 5;
    record.currencyDay = 4;
    record.playerInventory.AddResource(ResourceType::Wood, 3);
    record.GetCurrencyWorld().WorldBuilds.UpdateBuildLevel(BuildType::Armory, 2);
    record.GetCurrencyWorld(WorldType::Tutorial).WorldBuilds.UpdateBuildLevel(BuildType::Armory, 2);
    int cleared = 0;
    PlayerStorage::ClearedGameDataAction.Add(&cleared, [&] { ++cleared; });

    storage.DropAll();
    PlayerStorage::ClearedGameDataAction.Remove(&cleared);

    EXPECT_EQ(record.CurrencyHealth, 20);
    EXPECT_EQ(record.CurrencyTimeOfDay, TimeOfDay::Day);
    EXPECT_EQ(record.CurrencySessionDuration, kDayLength);
    EXPECT_EQ(record.currencyDay, 0);
    EXPECT_TRUE(record.playerInventory.inventoryItems.empty());
    EXPECT_EQ(record.GetCurrencyWorld().WorldBuilds.GetBuildCountBuilt(), 0);
    // The Tutorial world is not the current one, so its building survives while the current world
    // is emptied.
    EXPECT_EQ(record.GetCurrencyWorld(WorldType::Tutorial).WorldBuilds.GetBuildCountBuilt(), 1);
    EXPECT_EQ(cleared, 1);
}

TEST_F(PlayerStorageRecord, CollectedCountAddsWhatTheHeroCarriesUpToThePrice) {
    storage.LoadPlayer();
    // Price 10 with 4 already paid. Carrying 3 gives 4 + 3 = 7; carrying 33 counts as 10 at most,
    // which gives 4 + 10 = 14. The limit applies to the carried part, not to the result.
    InventoryResourceBuild entry(ResourceType::Rock, 10);
    entry.CollectedCountInProcess = 4;
    EXPECT_EQ(storage.GetCollectedResorceCount(entry), 4);
    Record().playerInventory.AddResource(ResourceType::Rock, 3);
    EXPECT_EQ(storage.GetCollectedResorceCount(entry), 7);
    Record().playerInventory.AddResource(ResourceType::Rock, 30);
    EXPECT_EQ(storage.GetCollectedResorceCount(entry), 14);
}

TEST_F(PlayerStorageRecord, TutorialRewardAndTasks) {
    storage.gameStorageSO.RewardForCompliteTutorial = {{ResourceType::Wood, 20}, {ResourceType::Coin, 5}};
    storage.LoadPlayer();
    storage.RewardForTestedGame();
    // After both calls the backpack holds the reward once, 20 and 5, not twice.
    storage.AddTutorialCompleteReward();
    EXPECT_EQ(Record().playerInventory.GetResourceCount(ResourceType::Wood), 20);
    EXPECT_EQ(Record().playerInventory.GetResourceCount(ResourceType::Coin), 5);
    EXPECT_TRUE(Record().TutorialCompleted);

    PlayerTutorial tutorial;
    // With an empty task list the lookup returns null and the completed value is 0, so callers
    // must check the pointer.
    EXPECT_EQ(tutorial.GetCurrencyTask(&Record()), nullptr);
    EXPECT_EQ(tutorial.GetCurrencyTaskCompletedValue(&Record()), 0);
    tutorial.TutorialTasks = {{TutorialTaskType::CollectWood_01, "收集木材", 10},
                              {TutorialTaskType::LightAFire, "", 1}};
    // The task is found by its type, not its position: the second entry matches. Its target comes
    // from the tutorial's list, the completed value from the player record.
    Record().CurrencyTaskTutorial = TutorialTaskType::LightAFire;
    Record().PlayerTutorialTasks = {{TutorialTaskType::LightAFire, 1}};
    ASSERT_NE(tutorial.GetCurrencyTask(&Record()), nullptr);
    EXPECT_EQ(tutorial.GetCurrencyTask(&Record())->TutorialTaskValue, 1);
    EXPECT_EQ(tutorial.GetCurrencyTaskCompletedValue(&Record()), 1);
}

}  // namespace
}  // namespace eh::test
