/*
 * Plays a new game of the authored Basic world and checks what its tutorial chain controls: the
 * day clock, when a building appears, the task panel and the arrow. The tests mostly move the
 * chain by calling CompleteTarget on its targets instead of playing through them, then run some
 * game time where a view needs frames to catch up. The targets are taken in the order of the
 * controller's list, so the helpers depend on that list being in chain order, which one of the
 * tests checks.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/defence/GlobalTimer.h"
#include "game/save/PlayerStorage.h"
#include "game/support/PlayedGame.h"
#include "game/tutorial/PlayerTutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialView.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

// A new game of the Basic world as authored, with its tutorial.
class TutorialInTheBasicWorldTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the app and its
    // registry without checking that play began.
    void SetUp() override { ASSERT_TRUE(game.StartPlay()); }
    TutorialController& Controller() { return *game.app->Registry().TutorialController; }
    // Completes the chain up to the target of that name, which becomes current.
    void CompleteUpTo(const std::string& name) {
        // Stops before completing the named target. Earlier targets are completed even if they
        // already were, so a test may call this after finishing some by hand. With an unknown name
        // the whole chain is completed before the failure, and FAIL leaves only this helper, not
        // the calling test.
        for (TutorialTarget* target : Controller().Targets()) {
            if (target->GetNode().name == name) return;
            target->CompleteTarget(true);
        }
        FAIL() << "no target " << name;
    }
    void CompleteAll() {
        for (TutorialTarget* target : Controller().Targets())
            target->CompleteTarget(true);
    }
    PlayedGame game{false};
};

TEST_F(TutorialInTheBasicWorldTest, TheClockWaitsUntilTheTutorialIsComplete) {
    const int day = game.Record().CurrencySessionDuration;
    // Longer than the 3.5 seconds that are enough further down for a running clock to lower the
    // count, so an unchanged value means the clock stood still.
    game.Run(5.0f);
    ASSERT_NE(game.app->Registry().GlobalTimer, nullptr);
    EXPECT_FALSE(game.app->Registry().GlobalTimer->Running());
    EXPECT_EQ(game.Record().CurrencySessionDuration, day) << "the day counted down during the tutorial";

    CompleteAll();
    game.Run(3.5f);
    EXPECT_TRUE(game.app->Registry().GlobalTimer->Running());
    EXPECT_LT(game.Record().CurrencySessionDuration, day);
}

TEST_F(TutorialInTheBasicWorldTest, EveryTargetIsAttachedAndTheChainRunsFromOneInSteps) {
    const auto& targets = Controller().Targets();
    ASSERT_GE(targets.size(), 5u);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(targets[i]->GetNode().name);
        // Index 0 must have priority 1, index 1 priority 2 and so on, which rules out gaps,
        // duplicates and a list out of order.
        EXPECT_EQ(targets[i]->Priority, static_cast<int>(i) + 1);
        // A target whose point is its own node counts as having nothing attached to it.
        EXPECT_NE(targets[i]->PointNode(), &targets[i]->GetNode()) << "no place to point at";
        EXPECT_FALSE(targets[i]->IsComplete) << "complete in a new game";
    }
    EXPECT_EQ(Controller().GetCurrencyTarget(), targets.front());
}

TEST_F(TutorialInTheBasicWorldTest, ABuildingWaitsForItsTurnInTheChain) {
    Node* fireplace = game.Find("Fireplace");
    ASSERT_NE(fireplace, nullptr);
    const Build* build = fireplace->GetComponent<Build>();
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->bodyActive) << "shown before its build target is current";
    CompleteUpTo("TutorialTarget03_BuildFireplace");
    // Makes sure the chain really stopped at this target, since otherwise the check of the
    // building would say nothing about its turn.
    ASSERT_EQ(Controller().GetCurrencyTarget()->GetNode().name, "TutorialTarget03_BuildFireplace");
    // No frame runs after the earlier targets are completed, so the building has to react to the
    // change of target itself and not to a later tick.
    EXPECT_TRUE(build->bodyActive) << "its build target is current";
}

TEST_F(TutorialInTheBasicWorldTest, TheTaskPanelNamesTheTargetAndWhatItStillNeeds) {
    Node* node = game.Find("TutorialView");
    ASSERT_NE(node, nullptr);
    TutorialView* view = node->GetComponent<TutorialView>();
    ASSERT_NE(view, nullptr);
    game.Run(0.7f);  // the terms panel of a first start accepts itself after half a second
    auto lines = view->ShownLines();
    // `lines` is a copy of the list, so it is fetched again after each change that may replace the
    // shown line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->taskTitleText, "解锁新区域");
    EXPECT_EQ(lines[0]->taskIcon, TaskView::Icon::OpenZone);
    ASSERT_FALSE(lines[0]->resourceItems.empty());
    EXPECT_EQ(lines[0]->resourceItems[0].resourceType, ResourceType::Wood);
    // The text is the amount carried over the amount needed: 0 of 10 wood at first, and 4 of 10
    // once four are in the backpack.
    EXPECT_EQ(lines[0]->resourceItems[0].collectedText, "0/10");

    game.Backpack().AddResource(ResourceType::Wood, 4);
    game.Run(0.1f);
    EXPECT_EQ(view->ShownLines()[0]->resourceItems[0].collectedText, "4/10");

    Controller().Targets().front()->CompleteTarget(true);
    // Short enough to catch the finished line while it is still on the panel.
    game.Run(0.2f);
    lines = view->ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->taskValueText, "1/1") << "the finished task, ticked before it slides away";
    EXPECT_TRUE(lines[0]->checkImage);
    CompleteUpTo("TutorialTarget03_BuildFireplace");
    // The second target has been completed as well by now, so the panel has more than one change
    // to play before it settles on the fireplace.
    game.Run(6.0f);  // the ticks, the slides out and in
    lines = view->ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->taskTitleText, "建造 篝火");
    EXPECT_EQ(lines[0]->taskIcon, TaskView::Icon::Build);
}

// A player who paid part of a zone's price and walked off is sent back with what is still missing.
TEST_F(TutorialInTheBasicWorldTest, WhatAZoneWasPaidAlreadyCountsTowardsItsTarget) {
    Zone* zone = game.Find("Zone01_Tree")->GetComponent<Zone>();
    ASSERT_NE(zone, nullptr);
    // Taken by reference, so the payment written below changes the zone itself.
    InventoryResourceBuild& wood = zone->BuildUpgradeResources.inventoryItems.at(0);
    ASSERT_EQ(wood.Count, 10);
    // 7 paid and 3 carried make the full price of 10. Neither amount is enough alone, so the
    // target can be completed only if both are counted.
    wood.CollectedCountInProcess = 7;
    game.Backpack().AddResource(ResourceType::Wood, 3);
    game.Run(0.3f);
    TutorialTarget* target = Controller().Targets().front();
    EXPECT_TRUE(target->CanComplete);
    // With nothing left to gather, the arrow leads to the zone and not to a mine.
    EXPECT_EQ(game.app->Registry().PlayerTutorialArrow->currencyTargetTransform, target->PointNode());
}

TEST_F(TutorialInTheBasicWorldTest, AtTheStartTheArrowShowsTheWayToTheNearestTree) {
    game.Run(1.0f);
    PlayerTutorialArrow* arrow = game.app->Registry().PlayerTutorialArrow;
    ASSERT_NE(arrow, nullptr);
    // The first target asks for wood and a new player has none, so the arrow must have picked a
    // mine.
    ASSERT_NE(arrow->currencyMine, nullptr);
    EXPECT_EQ(arrow->currencyMine->ResourceType, ResourceType::Wood);
    EXPECT_EQ(arrow->currencyTargetTransform, arrow->currencyMine->ResourceTransform);
    EXPECT_TRUE(arrow->ArrowShown()) << "hero at " << game.Hero().GetNode().Position().x << ", "
                                     << game.Hero().GetNode().Position().z << "; arrow at "
                                     << arrow->GetNode().Position().x << ", "
                                     << arrow->GetNode().Position().z;
    // The ring may hang below the mine's resource node or elsewhere below that node's parent, so
    // both places are searched.
    Node* ring = arrow->currencyMine->ResourceTransform->Find("CircleTarget");
    if (!ring) ring = arrow->currencyMine->ResourceTransform->Parent()->Find("CircleTarget");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
}

}  // namespace
}  // namespace eh::test
