/*
 * Checks mining from the swing down to the single hit. The Mining tests drive the hero's routine:
 * StartMiningAt lets the detector list the surroundings, sets the target and starts, after which
 * frames run until a hit or a time limit. The MineHits tests call StartMine on the mine directly,
 * leaving out the swing, to check pieces, destruction and regrowth.
 */
#include <gtest/gtest.h>

#include "FakeEnemy.h"
#include "HeroTestScene.h"
#include "game/contracts/NeedBuild.h"

namespace eh::test {
namespace {

class Mining : public ::testing::Test, public HeroTestScene {
protected:
    // This monster has no collider, so no trigger can find it and a test has to hand it to the
    // attacker itself.
    FakeEnemy* AddMonster(glm::vec3 at) {
        Node* n = scene.CreateNode("Monster");
        n->SetPosition(at);
        auto* monster = n->AddComponent<FakeEnemy>();
        monster->stats = n->AddComponent<HeroStats>();
        return monster;
    }
    void StartMiningAt(IMine* target) {
        Advance(0.3f);  // the detector lists what stands around the hero
        // The target is set before the routine starts, because StartMine takes no argument to say
        // what to mine.
        controller->PlayerTarget = target;
        controller->StartMine();
    }
};

TEST_F(Mining, OneSwingHitsEveryTreeInTheAngleSpacedByAThirdOfThePass) {
    // The outer trees stand about 27 degrees to either side of the hero's forward direction and
    // 1.34 away, the middle one straight ahead at 1.3.
    PiecesMine* trees[] = {AddMine(ResourceType::Wood, {-0.6f, 0, 1.2f}),
                           AddMine(ResourceType::Wood, {0, 0, 1.3f}),
                           AddMine(ResourceType::Wood, {0.6f, 0, 1.2f})};
    StartMiningAt(trees[1]);
    std::vector<double> hitTimes;
    int lastTotal = 0;
    // Forty frames of 0.02 s give 0.8 s at most, and the loop ends early once three hits are seen.
    for (int frame = 0; frame < 40 && hitTimes.size() < 3; ++frame) {
        scene.Tick(0.02f);
        int total = 0;
        for (auto* t : trees)
            total += t->fullHealth - t->health;
        // Adds one time for each newly lost point of health, so two hits in the same frame would
        // give equal times and fail the spacing check.
        for (; lastTotal < total; ++lastTotal)
            hitTimes.push_back(Time::unscaledTime);
    }
    ASSERT_EQ(hitTimes.size(), 3u);
    for (auto* t : trees)
        EXPECT_EQ(t->health, 9);
    // A third of the 0.3 s pass is 0.1 s. Hits are seen only at frame ends, so the tolerance is
    // one 0.02 s frame and a little for rounding.
    EXPECT_NEAR(hitTimes[1] - hitTimes[0], 0.1, 0.021);
    EXPECT_NEAR(hitTimes[2] - hitTimes[1], 0.1, 0.021);
    EXPECT_EQ(Carried(ResourceType::Wood), 3);
}

TEST_F(Mining, YieldIsTruncated) {
    // A yield of 2.9 would round to 3, so carrying 2 shows that the fraction is dropped.
    yield = 2.9f;
    PiecesMine* tree = AddMine(ResourceType::Wood, {0, 0, 1.2f});
    StartMiningAt(tree);
    ASSERT_TRUE(RunUntil([&] { return tree->health < tree->fullHealth; }, 2.0f));
    EXPECT_EQ(Carried(ResourceType::Wood), 2);
}

TEST_F(Mining, RockSkippedWithTheAxeIsHitLaterWithThePick) {
    // With a health of 1 the tree falls to the first blow, which leaves only the rock to mine.
    PiecesMine* tree = AddMine(ResourceType::Wood, {0, 0, 1.2f}, 1);
    PiecesMine* rock = AddMine(ResourceType::Rock, {0.8f, 0, 1.1f}, 5);
    StartMiningAt(tree);
    ASSERT_TRUE(RunUntil([&] { return tree->Destructed; }, 2.0f));
    Advance(0.4f);  // the rest of that pass
    EXPECT_EQ(rock->health, 5);
    EXPECT_EQ(Carried(ResourceType::Rock), 0);
    ASSERT_TRUE(RunUntil([&] { return rock->health < 5; }, 3.0f));
    // The test itself does not change tools, so the mining routine must have picked this one.
    EXPECT_EQ(controller->HeroToolType, HeroToolType::Pick);
    EXPECT_EQ(Carried(ResourceType::Rock), 1);
}

TEST_F(Mining, AMonsterInTheAttackerRadiusStopsNewSwings) {
    PiecesMine* tree = AddMine(ResourceType::Wood, {0, 0, 1.2f});
    StartMiningAt(tree);
    ASSERT_TRUE(RunUntil([&] { return tree->health < tree->fullHealth; }, 2.0f));
    // Only the listing counts here: the attacker's own routine would drop a monster out of its reach.
    attacker->SetEnabled(false);
    FakeEnemy* monster = AddMonster({0, 0, 3});
    // Puts the monster on the attacker's list of those in radius, which the test later clears by
    // hand.
    attacker->Attack(monster);
    // Time for about five swings of 0.6 s, yet the tree must show only the hit it had already
    // taken.
    Advance(3.0f);
    EXPECT_EQ(tree->health, tree->fullHealth - 1);
    attacker->spidersInRadius.clear();
    ASSERT_TRUE(RunUntil([&] { return tree->health < tree->fullHealth - 1; }, 2.0f));
}

TEST_F(Mining, LockedMineCostsExtraTimeAndYieldsNothing) {
    PiecesMine* tree = AddMine(ResourceType::Wood, {0, 0, 1.2f});
    auto* lock = AddWired<NeedBuild>(tree->GetNode(), assets);
    lock->LockBuild = true;
    lock->BuildType = BuildType::MainBuild;
    lock->NeedLevel = 1;
    tree->NeedBuild = lock;
    StartMiningAt(tree);
    Advance(0.3f);  // wind-up
    const double passStart = Time::unscaledTime;
    ASSERT_TRUE(RunUntil([&] { return controller->completeMine; }, 2.0f));
    // The locked pass takes 0.45 s on top of its usual 0.3 s, 0.75 s together, and ends without a
    // hit.
    EXPECT_NEAR(Time::unscaledTime - passStart, 0.45 + 0.3, 0.05);
    EXPECT_EQ(tree->health, tree->fullHealth);
    EXPECT_EQ(Carried(ResourceType::Wood), 0);
}

TEST_F(Mining, WalkingOutOfReachStopsTheRoutine) {
    PiecesMine* tree = AddMine(ResourceType::Wood, {0, 0, 1.2f});
    StartMiningAt(tree);
    ASSERT_TRUE(RunUntil([&] { return tree->health < tree->fullHealth; }, 2.0f));
    hero->SetPosition({0, 0, -5});
    // Lets a swing already under way finish before the health is noted, so the next two seconds
    // show only new hits.
    Advance(1.0f);
    const int health = tree->health;
    Advance(2.0f);
    EXPECT_EQ(controller->PlayerTarget, nullptr);
    EXPECT_EQ(tree->health, health);
}

TEST(MinePieces, HiddenPiecesForThreeHitsAndFourPieces) {
    // The arguments are health left, full health and number of pieces. The results match the lost
    // share of the pieces rounded up: one hit of three gives 4/3, so 2 are hidden, and two hits
    // give 8/3, so 3.
    EXPECT_EQ(PiecesMine::HiddenPieces(2, 3, 4), 2);
    EXPECT_EQ(PiecesMine::HiddenPieces(1, 3, 4), 3);
    EXPECT_EQ(PiecesMine::HiddenPieces(0, 3, 4), 4);
}

class MineHits : public ::testing::Test, public HeroTestScene {};

TEST_F(MineHits, HitsHidePiecesAndTheLastHitDestructs) {
    PiecesMine* tree = AddMine(ResourceType::Wood, {5, 0, 5}, 3, 4);
    auto shown = [&] {
        int n = 0;
        for (Node* p : tree->treeElements)
            n += p->ActiveSelf();
        return n;
    };
    // Of four pieces, 2, 3 and then 4 are hidden as health falls from 3 to 0.
    const int expectedShown[] = {2, 1, 0};
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(tree->StartMine(1, nullptr, false), 1);
        EXPECT_EQ(shown(), expectedShown[hit]);
    }
    EXPECT_TRUE(tree->Destructed);
    EXPECT_FALSE(tree->mineCollider->enabled());
    // A destructed mine gives nothing more, even when it is hit directly.
    EXPECT_EQ(tree->StartMine(1, nullptr, false), 0);
}

TEST_F(MineHits, RegrowthWaitsWhileTheHeroStandsWithin1_2) {
    PiecesMine* tree = AddMine(ResourceType::Wood, {1.0f, 0, 0}, 1, 2);
    tree->restoreDelay = [] { return 0.5f; };
    tree->StartMine(1, nullptr, false);
    ASSERT_TRUE(tree->Destructed);
    // Four times the restore delay passes, but the hero is 1.0 away, inside the 1.2 limit, so the
    // tree stays down.
    Advance(2.0f);
    EXPECT_TRUE(tree->Destructed);
    hero->SetPosition({-1.0f, 0, 0});
    // The hero now stands 2.0 away. 0.16 s is shorter than the 0.5 s delay, so the regrowth must
    // follow from the wait already served and not from a new one.
    Advance(0.16f);
    EXPECT_FALSE(tree->Destructed);
    EXPECT_EQ(tree->health, 1);
    EXPECT_TRUE(tree->treeElements[0]->ActiveSelf());
    EXPECT_TRUE(tree->mineCollider->enabled());
}

}  // namespace
}  // namespace eh::test
