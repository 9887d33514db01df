/*
 * Each quest kind is built from JSON and driven through its task to the taking of its key. One
 * table-driven test holds the shared rule: the key stays put until the task is done, except for
 * the bridge, and can be taken once, with the result kept in the location's record. The later
 * tests follow how single kinds progress, such as a sinking column, a price paid in steps or a
 * stone losing its pieces. Time moves only as the scene is advanced, and PlayerLoaded follows
 * Build before a quest is played.
 */
#include <algorithm>
#include <functional>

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

// Pays the quest's whole price from a backpack that holds just that, standing on its pay spot.
void Deliver(QuestTestScene& s, QuestDelivery& quest) {
    // Adds only what is still missing, so a partly paid quest gets just its remainder; an unpaid
    // cage gets 12 Wood and 8 Rock.
    for (const InventoryResourceBuild& entry : quest.BuildUpgradeResources->inventoryItems)
        s.Backpack().AddResource(entry.ResourceType, entry.Count - entry.CollectedCount);
    s.StandAt(quest.statusBar->GetNode().Position());
    // A failed ASSERT leaves only this helper, not the calling test, so callers still check
    // IsCompleted themselves.
    ASSERT_TRUE(s.RunUntil([&] { return quest.IsCompleted; }, 10.0f));
}

// Walks the hero onto the button with this number and then far off it, so that each call is a
// separate step with time to register.
void StepOn(QuestTestScene& s, QuestPuzzle& puzzle, QuestPuzzleButton number) {
    for (PuzzleButton* button : puzzle.puzzleButtonsList)
        if (button->number == number) {
            s.StandAt(button->GetNode().Position());
            s.Advance(0.1f);
            s.StandAt({0.0f, 0.0f, -20.0f});
            s.Advance(0.1f);
        }
}

// One row of the shared test. The JSON decides which class gets built, so doTask may cast the
// Quest with static_cast only while json and type agree.
struct KindCase {
    const char* what;
    const char* json;
    QuestType type;
    bool keyTakeableBeforeTask;
    std::function<void(QuestTestScene&, Quest&)> doTask;
};

class QuestCompletionTest : public ::testing::Test {
protected:
    // The boss quest's JSON uses the TestBossGuard kind, which has to be registered before a scene
    // builds it.
    void SetUp() override { RegisterTestBossGuard(); }
};

TEST_F(QuestCompletionTest, EachKindFreesItsKeyOnlyOnceItsTaskIsDone) {
    const std::vector<KindCase> cases = {
        {"boss: killing the boss", kBossQuest, QuestType::QuestBoss, false,
         [](QuestTestScene&, Quest& q) { static_cast<QuestBoss&>(q).bossIdler->EnemyDeadAction.Raise(); }},
        {"bridge: reaching the key is the task", kBridgeQuest, QuestType::QuestBuildBridge, true,
         [](QuestTestScene&, Quest&) {}},
        {"column: delivering its price", kColumnQuest, QuestType::QuestColumn, false,
         [](QuestTestScene& s, Quest& q) { Deliver(s, static_cast<QuestColumn&>(q)); }},
        {"cage: delivering its price", kCageQuest, QuestType::QuestCage, false,
         [](QuestTestScene& s, Quest& q) { Deliver(s, static_cast<QuestCage&>(q)); }},
        {"crystal stone: mining it to the end", kCrystalQuest, QuestType::QuestCrystalStone, false,
         [](QuestTestScene& s, Quest& q) {
             auto& stone = static_cast<QuestCrystalStone&>(q);
             // With the fullHealth of 6 from the JSON, hits 0 to 5 each yield 1 and the seventh
             // yields 0.
             for (int hit = 0; hit < stone.fullHealth; ++hit)
                 EXPECT_EQ(stone.StartMine(1, s.hero, true), 1) << "hit " << hit;
             EXPECT_EQ(stone.StartMine(1, s.hero, true), 0) << "nothing is left to mine";
         }},
        {"puzzle: the buttons in order", kPuzzleQuest, QuestType::QuestPuzzle, false,
         [](QuestTestScene& s, Quest& q) {
             auto& puzzle = static_cast<QuestPuzzle&>(q);
             for (QuestPuzzleButton b : {QuestPuzzleButton::One, QuestPuzzleButton::Two,
                                         QuestPuzzleButton::Three, QuestPuzzleButton::Four})
                 StepOn(s, puzzle, b);
             ASSERT_TRUE(s.RunUntil([&] { return puzzle.IsCompleted; }, 10.0f));
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps keys, records and adverts from carrying over, so
        // Keys() can be compared with exactly 1.
        QuestTestScene s;
        Quest* quest = s.Build<Quest>(c.json);
        ASSERT_NE(quest, nullptr);
        s.PlayerLoaded();
        EXPECT_EQ(quest->QuestType, c.type);
        EXPECT_EQ(s.location->LocationQuests.GetQuest(c.type), quest) << "registered with the location";
        if (!c.keyTakeableBeforeTask) {
            EXPECT_FALSE(s.TakeKey(*quest)) << "the key stays while the task is open";
            EXPECT_FALSE(quest->IsCompleted);
            EXPECT_TRUE(quest->pickUpResource->GetNode().ActiveSelf());
            // Leaves the key after the refused attempt, so the hero isn't still standing there
            // when the task gets done.
            s.StandAt({0.0f, 0.0f, -20.0f});
            s.Advance(0.1f);
        }
        c.doTask(s, *quest);
        // The bridge has no separate task, so its completion is checked only after the key has
        // been taken.
        if (!c.keyTakeableBeforeTask) {
            EXPECT_TRUE(quest->IsCompleted);
        }
        ASSERT_TRUE(s.TakeKey(*quest));
        EXPECT_EQ(s.Keys(), 1);
        EXPECT_TRUE(quest->IsCompleted);
        EXPECT_TRUE(quest->TakeKey);
        const WorldQuest* record = s.Record(c.type);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->IsCompleted);
        EXPECT_TRUE(record->TakeKey);
        EXPECT_NE(std::find(s.adverts.begin(), s.adverts.end(), "nat"), s.adverts.end())
            << "taking a quest key asks for the \"nat\" placement";
        // Walks off and lets time pass first, so the second attempt is a new approach and not the
        // tail of the first.
        s.StandAt({0.0f, 0.0f, -20.0f});
        s.Advance(0.3f);
        EXPECT_FALSE(s.TakeKey(*quest)) << "a key is taken once";
    }
}

TEST_F(QuestCompletionTest, TheBossQuestStaysCompletedWhenTheBossComesBackAndDiesAgain) {
    QuestTestScene s;
    auto* quest = s.Build<QuestBoss>(kBossQuest);
    s.PlayerLoaded();
    quest->bossIdler->EnemyDeadAction.Raise();
    ASSERT_TRUE(quest->IsCompleted);
    ASSERT_TRUE(s.TakeKey(*quest));
    // A second death must neither undo the completion nor bring the taken key back into the scene.
    quest->bossIdler->EnemyDeadAction.Raise();
    EXPECT_TRUE(quest->IsCompleted);
    EXPECT_TRUE(quest->TakeKey);
    EXPECT_FALSE(quest->pickUpResource->GetNode().ActiveSelf()) << "no second key";
}

TEST_F(QuestCompletionTest, TheColumnSinksASectionForEveryTenthOfSixtyAndFreesTheKeyAMomentAfterTheLast) {
    struct Case {
        int delivered;
        float depth;  // of 4.1, in sixths
        bool sinksFully;
    };
    // One section is about 0.683 deep, so 35 of 60 Wood gives three whole sections, a depth of
    // 2.05.
    const float step = 4.1f / 6.0f;
    // The amounts sit around the section edges: 9 is just short of the first, 59 just short of the
    // last, and only 60 sinks the column fully.
    for (const Case& c : {Case{9, 0, false}, Case{10, 1, false}, Case{20, 2, false}, Case{35, 3, false},
                          Case{59, 5, false}, Case{60, 6, true}}) {
        SCOPED_TRACE(testing::Message() << c.delivered << " delivered");
        QuestTestScene s;
        auto* column = s.Build<QuestColumn>(kColumnQuest);
        s.PlayerLoaded();
        s.Backpack().AddResource(ResourceType::Wood, c.delivered);
        s.StandAt(column->statusBar->GetNode().Position());
        // Waits only until the backpack is empty. At that point even the full 60 leaves the quest
        // open, because the body has yet to sink.
        ASSERT_TRUE(
            s.RunUntil([&] { return s.Backpack().GetResourceCount(ResourceType::Wood) == 0; }, 10.0f));
        EXPECT_EQ(column->BuildUpgradeResources->inventoryItems[0].CollectedCount, c.delivered);
        EXPECT_NEAR(column->TargetDepth(), c.depth * step, 1e-4f);
        EXPECT_EQ(column->Sinking(), c.sinksFully);
        EXPECT_FALSE(column->IsCompleted) << "the key is freed once the column is down";
        EXPECT_FALSE(column->pickUpResource->canPickUp);
        s.StandAt({0.0f, 0.0f, -20.0f});
        // Gives the body time to reach its target depth; completion and the key are expected only
        // after this, and only for 60.
        s.Advance(3.0f);
        EXPECT_NEAR(column->body->LocalPosition().y, -c.depth * step, 0.05f) << "the body follows";
        EXPECT_EQ(column->IsCompleted, c.sinksFully);
        EXPECT_EQ(column->pickUpResource->canPickUp, c.sinksFully);
        EXPECT_EQ(column->statusBar->GetNode().ActiveSelf(), !c.sinksFully) << "the bar shows while open";
    }
}

TEST_F(QuestCompletionTest, ThirtyWoodFromFortyCarriedGoFiveAtATimeWhileTwentyFiveOrMoreAreMissing) {
    QuestTestScene s;
    auto* column = s.Build<QuestColumn>(
        R"({"kind": "QuestColumn", "name": "QuestColumn", "settings": {"price": {"Wood": 30}}})");
    s.PlayerLoaded();
    s.Backpack().AddResource(ResourceType::Wood, 40);
    s.StandAt(column->statusBar->GetNode().Position());
    std::vector<int> steps;
    // Calls the delivery step directly without advancing the scene, so the size of each step can
    // be recorded; a step that moves nothing ends the loop.
    while (const int moved = column->DeliverStep())
        steps.push_back(moved);
    // With 30 missing 5 go, with 25 missing another 5, and the last 20 go one by one: 30 in all,
    // leaving 10 of the 40 carried.
    std::vector<int> expected = {5, 5};
    expected.insert(expected.end(), 20, 1);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(s.Backpack().GetResourceCount(ResourceType::Wood), 10);
}

TEST_F(QuestCompletionTest, TheCageCountsWhatArrivesAndOpensItsDoorOnlyWhenAllHasArrived) {
    QuestTestScene s;
    auto* cage = s.Build<QuestCage>(kCageQuest);
    s.PlayerLoaded();
    s.Backpack().AddResource(ResourceType::Wood, 12);
    s.Backpack().AddResource(ResourceType::Rock, 5);
    s.StandAt(cage->statusBar->GetNode().Position());
    // All 17 carried pieces fit the price of 12 Wood and 8 Rock, which leaves the cage 3 Rock
    // short and its door shut.
    ASSERT_TRUE(s.RunUntil(
        [&] { return s.Backpack().inventoryItems.empty() || cage->CollectedTotal() == 17; }, 10.0f));
    EXPECT_EQ(cage->CollectedTotal(), 17);
    EXPECT_FALSE(cage->IsCompleted);
    EXPECT_FALSE(cage->DoorOpen());
    // The hero hasn't moved from the pay spot, so delivery resumes by itself; 3 of these 9 Rock
    // are taken and 6 stay.
    s.Backpack().AddResource(ResourceType::Rock, 9);
    ASSERT_TRUE(s.RunUntil([&] { return cage->IsCompleted; }, 10.0f));
    EXPECT_EQ(s.Backpack().GetResourceCount(ResourceType::Rock), 6) << "takes only what is missing";
    EXPECT_TRUE(cage->DoorOpen());
    s.Advance(2.0f);
    // The angle of the door's rotation comes in radians, while powerRotationAtOY is compared in
    // degrees, with one degree of tolerance.
    const float turned = glm::degrees(glm::angle(cage->doorCage->LocalRotation()));
    EXPECT_NEAR(turned, cage->powerRotationAtOY, 1.0f);
}

TEST_F(QuestCompletionTest, TheCrystalStoneLosesItsPiecesAsItIsMined) {
    QuestTestScene s;
    auto* stone = s.Build<QuestCrystalStone>(kCrystalQuest);
    s.PlayerLoaded();
    s.Advance(0.1f);
    const int pieces = static_cast<int>(stone->treeElements.size());
    ASSERT_EQ(stone->VisiblePieces(), pieces);
    EXPECT_EQ(s.location->MineObjects.GetMineObject(stone->mineCollider), stone) << "a mine of the location";
    int last = pieces;
    for (int hit = 0; hit < stone->fullHealth; ++hit) {
        stone->StartMine(1, s.hero, true);
        // A hit may leave the number of pieces unchanged but must never bring one back; the last
        // hit has to leave none.
        EXPECT_LE(stone->VisiblePieces(), last);
        last = stone->VisiblePieces();
    }
    EXPECT_EQ(stone->VisiblePieces(), 0);
    EXPECT_TRUE(stone->Destructed);
    EXPECT_FALSE(stone->mineCollider->enabled());
}

}  // namespace
}  // namespace eh::test
