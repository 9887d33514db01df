/*
 * Checks that quest progress survives a restart of the game. Each test plays a quest in one scene,
 * takes the saved document from it, and builds the same quest JSON in a second scene that reads
 * that document. Covered are part deliveries, finished quests whose key was taken, and a finished
 * quest whose key was left.
 */
#include <gtest/gtest.h>

#include "QuestJson.h"
#include "QuestTestScene.h"
#include "game/contracts/StatusBar.h"
#include "game/quests/PuzzleButton.h"
#include "game/quests/QuestBoss.h"
#include "game/quests/QuestCage.h"
#include "game/quests/QuestColumn.h"
#include "game/quests/QuestCrystalStone.h"
#include "game/quests/QuestPuzzle.h"

namespace eh::test {
namespace {

// Holds the scene by pointer instead of inheriting it, so that a test can destroy the world and
// build another halfway through.
class QuestRestartTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestBossGuard(); }

    // A new start of the game on the document the last one saved.
    template <class Q>
    Q* Restart(const char* json) {
        // The document is copied out first because the storage dies with the scene. Pointers into
        // the old world, quests and hero included, dangle afterwards, so callers must go on with
        // the returned quest. No frame is ticked here; a caller that needs one advances itself.
        const std::string saved = game->SavedDocument();
        // Without this reset, the assignment below would construct the new scene while the old one
        // was still alive.
        game.reset();
        game = std::make_unique<QuestTestScene>(saved);
        Q* quest = game->Build<Q>(json);
        game->PlayerLoaded();
        return quest;
    }

    std::unique_ptr<QuestTestScene> game = std::make_unique<QuestTestScene>();
};

TEST_F(QuestRestartTest, AHalfDeliveredColumnAsksOnlyForTheRest) {
    const char* json =
        R"({"kind": "QuestColumn", "name": "QuestColumn", "settings": {"price": {"Wood": 20}, "section": 4}})";
    auto* column = game->Build<QuestColumn>(json);
    game->PlayerLoaded();
    game->Backpack().AddResource(ResourceType::Wood, 10);
    game->StandAt(column->statusBar->GetNode().Position());
    // The wait ends on an empty backpack, not on a count of arrived wood, yet the restarted column
    // must show all 10 as collected.
    ASSERT_TRUE(
        game->RunUntil([&] { return game->Backpack().GetResourceCount(ResourceType::Wood) == 0; }, 10.0f));
    // Kept as a plain number because the column it came from does not outlive the restart.
    const float depth = column->TargetDepth();
    ASSERT_GT(depth, 0.0f);

    column = Restart<QuestColumn>(json);
    const InventoryResourceBuild& wood = column->BuildUpgradeResources->inventoryItems[0];
    EXPECT_EQ(wood.CollectedCount, 10);
    EXPECT_EQ(wood.CollectedCountInProcess, 10);
    EXPECT_FLOAT_EQ(column->TargetDepth(), depth) << "the column stands where it was left";
    EXPECT_FALSE(column->IsCompleted);
    // The price is 20 and 10 are already in, so 10 of these 15 are taken and 5 stay.
    game->Backpack().AddResource(ResourceType::Wood, 15);
    game->StandAt(column->statusBar->GetNode().Position());
    ASSERT_TRUE(game->RunUntil([&] { return column->IsCompleted; }, 10.0f));
    EXPECT_EQ(game->Backpack().GetResourceCount(ResourceType::Wood), 5) << "only the missing 10 are taken";
}

TEST_F(QuestRestartTest, AHalfFilledCageKeepsWhatArrived) {
    auto* cage = game->Build<QuestCage>(kCageQuest);
    game->PlayerLoaded();
    // The same cage is completed further down with 12 wood and 8 rock, so 8 rock alone leaves it
    // unfinished.
    game->Backpack().AddResource(ResourceType::Rock, 8);
    game->StandAt(cage->statusBar->GetNode().Position());
    ASSERT_TRUE(game->RunUntil([&] { return cage->CollectedTotal() == 8; }, 10.0f));

    cage = Restart<QuestCage>(kCageQuest);
    EXPECT_EQ(cage->CollectedTotal(), 8);
    EXPECT_FALSE(cage->IsCompleted);
    EXPECT_FALSE(cage->DoorOpen());
    EXPECT_TRUE(cage->statusBar->GetNode().ActiveSelf());
}

// doTask receives the base type and casts it down, so each function must match the kind its json
// builds.
struct DoneCase {
    const char* what;
    const char* json;
    std::function<void(QuestTestScene&, Quest&)> doTask;
};

// Each kind done and its key taken, then the game starts again.
TEST_F(QuestRestartTest, ADoneQuestStaysDoneAndItsKeyIsNotThereToTakeAgain) {
    // The bridge has an empty task: its key must be there to take without one.
    const std::vector<DoneCase> cases = {
        {"boss", kBossQuest,
         [](QuestTestScene&, Quest& q) { static_cast<QuestBoss&>(q).bossIdler->EnemyDeadAction.Raise(); }},
        {"bridge", kBridgeQuest, [](QuestTestScene&, Quest&) {}},
        {"column", kColumnQuest,
         [](QuestTestScene& s, Quest& q) {
             s.Backpack().AddResource(ResourceType::Wood, 60);
             s.StandAt(static_cast<QuestColumn&>(q).statusBar->GetNode().Position());
             // A fatal assertion leaves only this lambda, not the test. The loop then goes on to
             // TakeKey, whose own assertion decides whether the case continues.
             ASSERT_TRUE(s.RunUntil([&] { return q.IsCompleted; }, 10.0f));
         }},
        {"cage", kCageQuest,
         [](QuestTestScene& s, Quest& q) {
             s.Backpack().AddResource(ResourceType::Wood, 12);
             s.Backpack().AddResource(ResourceType::Rock, 8);
             s.StandAt(static_cast<QuestCage&>(q).statusBar->GetNode().Position());
             ASSERT_TRUE(s.RunUntil([&] { return q.IsCompleted; }, 10.0f));
         }},
        {"crystal stone", kCrystalQuest,
         [](QuestTestScene& s, Quest& q) {
             auto& stone = static_cast<QuestCrystalStone&>(q);
             // Mines one unit a call with no frames in between; the loop ends only because the
             // hits use the stone up.
             while (!stone.Destructed)
                 stone.StartMine(1, s.hero, true);
         }},
        {"puzzle", kPuzzleQuest,
         [](QuestTestScene& s, Quest& q) {
             // Presses the buttons directly, without the hero. A wrong order would clear the
             // sequence, so the list has to hold them in solving order.
             for (PuzzleButton* b : static_cast<QuestPuzzle&>(q).puzzleButtonsList)
                 b->Press();
             ASSERT_TRUE(s.RunUntil([&] { return q.IsCompleted; }, 10.0f));
         }},
    };
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with no saved document, so no key or progress leaks in from the case before; the
        // count of exactly 1 key below relies on this.
        game = std::make_unique<QuestTestScene>();
        Quest* quest = game->Build<Quest>(c.json);
        game->PlayerLoaded();
        game->Advance(0.1f);
        c.doTask(*game, *quest);
        ASSERT_TRUE(game->TakeKey(*quest));

        quest = Restart<Quest>(c.json);
        game->Advance(0.1f);
        EXPECT_TRUE(quest->IsCompleted);
        EXPECT_TRUE(quest->TakeKey);
        EXPECT_EQ(game->Keys(), 1) << "the key taken is in the backpack";
        EXPECT_FALSE(quest->pickUpResource->GetNode().ActiveSelf()) << "the key is gone";
        // TakeKey walks the hero to the key's place again and compares the key count before and
        // after, so false means the count did not rise.
        EXPECT_FALSE(game->TakeKey(*quest)) << "and pays no second key";
    }
}

TEST_F(QuestRestartTest, ACompletedQuestWhoseKeyWasNotTakenOffersItAtOnce) {
    auto* stone = game->Build<QuestCrystalStone>(kCrystalQuest);
    game->PlayerLoaded();
    while (!stone->Destructed)
        stone->StartMine(1, game->hero, true);

    stone = Restart<QuestCrystalStone>(kCrystalQuest);
    EXPECT_TRUE(stone->IsCompleted);
    EXPECT_FALSE(stone->TakeKey);
    EXPECT_EQ(stone->VisiblePieces(), 0) << "the stone stays mined away";
    // Even a direct hit on the restored stone must yield nothing, so a restart cannot be used to
    // mine it twice.
    EXPECT_EQ(stone->StartMine(1, game->hero, true), 0);
    EXPECT_TRUE(game->TakeKey(*stone));
}

}  // namespace
}  // namespace eh::test
