/*
 * Checks how the tutorial controller picks the current target, hands over to a target's steps and
 * reports the tutorial as complete. Targets are added in a chosen order, because the order of
 * listing matters as well as the priority: the search begins at the priority of the first one
 * listed. The first test asks the controller directly, while the others call Play first and
 * complete targets as the game would.
 */
#include <set>

#include "game/core/TutorialControllerEvents.h"
#include "game/tutorial/TutorialFixture.h"

namespace eh::test {
namespace {

using TutorialChainTest = TutorialTest;

// The current target across completions, by the priorities in listed order and the listed
// positions completed; -1 for no current target.
TEST_F(TutorialChainTest, TheCurrentTargetIsTheFirstIncompleteOneByPriorityFromTheFirstListed) {
    // The search climbs from the first listed priority. For {2, 1, 3} with position 0 done it goes
    // from 2 to 3 and gives position 2, never looking at priority 1. For {1, 1, 2} with position 0
    // done, the second target of priority 1 is passed over although it is incomplete, which again
    // gives position 2.
    const struct {
        const char* what;
        std::vector<int> priorities;
        std::set<int> completed;
        int current;
    } cases[] = {
        {"the first of a new chain", {1, 2, 3}, {}, 0},
        {"a missing priority is passed over", {1, 2, 4}, {0, 1}, 2},
        {"the search starts at the first listed priority", {2, 1, 3}, {}, 0},
        {"a priority below the first listed is never current", {2, 1, 3}, {0}, 2},
        {"only the first listed target of a priority counts", {1, 1, 2}, {0}, 2},
        {"a finished chain has none", {1, 2}, {0, 1}, -1},
        {"an empty chain has none", {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The controller is shared by the cases, so targets left from the last one would still
        // lead the chain.
        controller->tutorialTargets.clear();
        std::vector<TutorialTarget*> targets;
        for (int priority : c.priorities)
            targets.push_back(AddTarget(priority));
        for (int index : c.completed)
            targets[index]->IsComplete = true;
        EXPECT_EQ(controller->GetCurrencyTarget(), c.current < 0 ? nullptr : targets[c.current]);
    }
}

TEST_F(TutorialChainTest, ATargetHandsOverToItsStepsAndIsCurrentItselfOnceTheyAreDone) {
    TutorialTarget* parent = AddTarget(1);
    AddTarget(2);
    TutorialTarget* second = AddStep(*parent, 2);
    TutorialTarget* first = AddStep(*parent, 1);
    Play();
    // Steps are searched from the first listed step's priority, like the chain.
    EXPECT_EQ(controller->GetCurrencyTarget(), second);
    second->CompleteTarget(true);
    // The step of priority 1 lies below the first listed one: with no current step the target itself
    // stays current.
    EXPECT_EQ(controller->GetCurrencyTarget(), parent);
    first->CompleteTarget(true);
    EXPECT_EQ(controller->GetCurrencyTarget(), parent);
    // Finished steps do not complete their parent, so the parent and the target of priority 2 are
    // both still open.
    EXPECT_FALSE(controller->TutorialIsComplite());
}

TEST_F(TutorialChainTest, EachCompletionAdvancesTheChainAndIsAnnounced) {
    TutorialTarget* build = AddTarget(1);
    TutorialTarget* open = AddTarget(2, TaskType::Open);
    TutorialTarget* optional = AddTarget(3, TaskType::MoveTo, false);
    Play();
    int announced = 0;
    // The handler holds a reference to the local counter, so it must be removed before the test
    // returns. An ASSERT added in between could return early and leave it registered.
    TutorialControllerEvents::TutorialTargetChangedAction.Add(this, [&] { ++announced; });

    EXPECT_EQ(controller->GetCurrencyTarget(), build);
    // The third target is added as not necessary and is left out of the count, so 2 of the 3
    // remain.
    EXPECT_EQ(controller->LastTutorials(), 2);
    registry.Tutorial().CompleteTarget(build, true);
    EXPECT_EQ(controller->GetCurrencyTarget(), open);
    EXPECT_FALSE(registry.Tutorial().TutorialIsComplite());
    registry.Tutorial().CompleteTarget(open, true);
    EXPECT_EQ(announced, 2);
    // A target that is not necessary is still shown, but the tutorial is over without it.
    EXPECT_EQ(controller->GetCurrencyTarget(), optional);
    EXPECT_TRUE(registry.Tutorial().TutorialIsComplite());
    TutorialControllerEvents::TutorialTargetChangedAction.Remove(this);
}

TEST_F(TutorialChainTest, APickUpCountsTowardsWhatItsTargetNeeds) {
    TutorialTarget* collect = AddTarget(1, TaskType::Collect);
    collect->InitNeedResources(Price(ResourceType::Key, 2));
    Play();
    // Each call adds 1 towards the 2 keys needed, so the target completes on the second call and
    // not on the first.
    registry.Tutorial().CompleteTarget(collect, 1);
    EXPECT_FALSE(collect->IsComplete);
    registry.Tutorial().CompleteTarget(collect, 1);
    EXPECT_TRUE(collect->IsComplete);
}

TEST_F(TutorialChainTest, TheControllerAnswersTheRegistryOnceItWakes) {
    EXPECT_TRUE(registry.Tutorial().TutorialIsComplite()) << "before, the registry's own answer";
    Play();
    EXPECT_EQ(&registry.Tutorial(), static_cast<ITutorial*>(controller));
    EXPECT_EQ(registry.TutorialController, controller);
}

}  // namespace
}  // namespace eh::test
