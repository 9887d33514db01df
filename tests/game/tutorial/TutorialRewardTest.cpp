/*
 * Checks when the tutorial reward is paid, on a chain of two necessary targets. Completing the
 * last one puts the reward in the inventory and marks the record as completed, and the tests then
 * repeat the completion, reload the record or add another target to see that nothing starts over.
 * The expected 100 wood and 50 rock come from the base fixture's SetUp.
 */
#include "game/tutorial/TutorialFixture.h"

namespace eh::test {
namespace {

class TutorialRewardTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        first = AddTarget(1);
        last = AddTarget(2, TaskType::Open);
    }
    TutorialTarget* first = nullptr;
    TutorialTarget* last = nullptr;
};

TEST_F(TutorialRewardTest, TheRewardIsPaidOnceWhenTheLastNecessaryTargetCompletes) {
    Play();
    first->CompleteTarget(true);
    EXPECT_EQ(Carried(ResourceType::Wood), 0) << "paid before the end";
    last->CompleteTarget(true);
    EXPECT_EQ(Carried(ResourceType::Wood), 100);
    EXPECT_EQ(Carried(ResourceType::Rock), 50);
    EXPECT_TRUE(Record().TutorialCompleted);
    // A building loaded again completes its target again.
    last->CompleteTarget(false);
    last->CompleteTarget(true);
    EXPECT_EQ(Carried(ResourceType::Wood), 100);
    EXPECT_EQ(controller->rewardsPaid, 1);
}

TEST_F(TutorialRewardTest, ARestartNeverPaysTheRewardAgain) {
    Play();
    first->CompleteTarget(true);
    last->CompleteTarget(true);
    // Saved after the payment, so the load below brings back a record that already carries the
    // reward and the completed mark.
    ASSERT_TRUE(storage.SavePlayer());
    // The next start: the targets begin incomplete and the objects complete them as they load.
    first->IsComplete = last->IsComplete = false;
    storage.LoadPlayer();
    // Read after the load, so the comparison shows only what the second round of completions adds.
    const int wood = Carried(ResourceType::Wood);
    first->CompleteTarget(true);
    last->CompleteTarget(true);
    EXPECT_EQ(Carried(ResourceType::Wood), wood);
    EXPECT_EQ(controller->rewardsPaid, 1);
}

TEST_F(TutorialRewardTest, NoRewardInTheTutorialWorld) {
    location->WorldType = WorldType::Tutorial;
    Play();
    first->CompleteTarget(true);
    last->CompleteTarget(true);
    EXPECT_EQ(Carried(ResourceType::Wood), 0);
    EXPECT_FALSE(Record().TutorialCompleted);
}

TEST_F(TutorialRewardTest, AFinishedPlayerIsNotLedBackIntoTheTutorialByANewTarget) {
    Play();
    first->CompleteTarget(true);
    last->CompleteTarget(true);
    // The new target is necessary by default and not complete, yet the tutorial must still count
    // as finished.
    AddTarget(3);
    EXPECT_TRUE(controller->TutorialIsComplite());
}

}  // namespace
}  // namespace eh::test
