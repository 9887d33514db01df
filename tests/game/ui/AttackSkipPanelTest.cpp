/*
 * Tests the offer to skip the coming attack for a reward, together with the timer box that opens
 * it. The offer is shown and hidden by raising ShowPanelAction, and its buttons are tapped by
 * widget name. Results are read from the player record and from `adverts`, which lists the adverts
 * asked for.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/ui/AttackSkipPanel.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/TimerGamePanel.h"

namespace eh::test {
namespace {

class AttackSkipOffer : public ScreenPanelsTest {
protected:
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        offer = AttackSkipPanel::Create(*canvas, assets);
        timerBox = TimerGamePanel::Create(*canvas, assets);
        Wake();
    }
    AttackSkipPanel* offer = nullptr;
    TimerGamePanel* timerBox = nullptr;
};

TEST_F(AttackSkipOffer, TheRewardGrowsByAStepForEverySkippedAttackUpToTheMaximum) {
    struct Case {
        int skipped;
        // The reward is 50 plus 50 for each skipped attack: 5 skipped give 50 + 250 = 300. The
        // maximum of 1000 is reached exactly at 19, and 40 skipped would give 2050 but stay at
        // 1000.
        int reward;
    } cases[] = {{0, 50}, {1, 100}, {5, 300}, {18, 950}, {19, 1000}, {40, 1000}};
    for (const Case& c : cases) {
        Record().CountSkipAttacks = c.skipped;
        // The offer is still open from the previous case, so raising the action again has to work
        // out the amount afresh.
        AttackSkipPanel::ShowPanelAction.Raise(true);
        EXPECT_EQ(offer->RewardCount(), c.reward) << c.skipped << " skipped";
        EXPECT_EQ(offer->rewardCountText->text, std::to_string(c.reward)) << c.skipped << " skipped";
    }
}

TEST_F(AttackSkipOffer, TheVideoSkipsTheAttackAndPaysTheAmountShown) {
    Record().CountSkipAttacks = 2;
    Record().CurrencySessionDuration = 30;
    // Starting from 7 shows that the reward is added to what is carried. Two skipped attacks make
    // it 50 + 100 = 150.
    Record().playerInventory.AddResource(offer->rewardResource, 7);
    AttackSkipPanel::ShowPanelAction.Raise(true);
    ASSERT_TRUE(offer->IsShown());

    ASSERT_TRUE(Tap("AttackSkipRewardButton"));
    EXPECT_FALSE(offer->IsShown());
    EXPECT_EQ(adverts, std::vector<std::string>{"video"});
    EXPECT_EQ(Record().playerInventory.GetResourceCount(offer->rewardResource), 7 + 150);
    EXPECT_EQ(Record().CountSkipAttacks, 3);
    EXPECT_EQ(Record().CurrencyTimeOfDay, TimeOfDay::Day);
    EXPECT_EQ(Record().CurrencySessionDuration, 180) << "the day starts again from its full length";

    AttackSkipPanel::ShowPanelAction.Raise(true);
    // The skip just made raised the count to 3, so the next offer is 50 + 150 = 200.
    EXPECT_EQ(offer->rewardCountText->text, "200");
}

TEST_F(AttackSkipOffer, ClosingAsksForAnAdvertAndNightfallPutsTheOfferAway) {
    AttackSkipPanel::ShowPanelAction.Raise(true);
    ASSERT_TRUE(Tap("AttackSkipCloseButton"));
    EXPECT_FALSE(offer->IsShown());
    EXPECT_EQ(adverts, std::vector<std::string>{"nat2"});
    // Closing the offer is not a skip, so the next reward does not grow.
    EXPECT_EQ(Record().CountSkipAttacks, 0);

    AttackSkipPanel::ShowPanelAction.Raise(true);
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Day);
    EXPECT_TRUE(offer->IsShown());
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Night);
    EXPECT_FALSE(offer->IsShown());
}

TEST_F(AttackSkipOffer, TheTimerBoxOpensTheOfferOnlyInTheDaysLastMinute) {
    struct Case {
        int secondsLeft;
        bool opens;
    } cases[] = {{75, false}, {60, false}, {59, true}, {1, true}};
    for (const Case& c : cases) {
        // Puts away an offer opened by the previous case, which would otherwise pass for one
        // opened by this tap. The limit is strict: 60 seconds left do not open it, 59 do.
        AttackSkipPanel::ShowPanelAction.Raise(false);
        Record().CurrencySessionDuration = c.secondsLeft;
        ASSERT_TRUE(Tap("TimerGamePanel"));
        EXPECT_EQ(offer->IsShown(), c.opens) << c.secondsLeft << " s left";
    }
}

}  // namespace
}  // namespace eh::test
