/*
 * Tests the two time displays of the HUD: the countdown of the day and the bar that shows during
 * the night. Both are driven by static actions that the tests raise by hand, with no global timer
 * in the scene. The countdown takes its seconds from the player record, so a test writes the
 * record first and then raises UpdateTimerAction, while the bar gets its value as the argument of
 * its own action. The bar moves by a tween and needs ticks to arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameStorage.h"
#include "game/core/AttackSkipPanelEvents.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/core/SharedAssets.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/AttackTimer.h"
#include "game/ui/PopUpAttack.h"
#include "game/ui/TimerGamePanel.h"
#include "game/ui/WidgetTaps.h"

namespace eh::test {
namespace {

// The day countdown and the night's bar on a HUD node of their own.
class DayNightHud : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        // The bar's maximum is expected to be this number, which differs from the values raised in
        // the tests so the two cannot be confused.
        gameStorage.GameParameters().SessionDurationNight = 90;
        hud = scene.CreateNode("Hud");
        // The HUD sleeps until both widgets are created and wired, then both wake together.
        hud->SetActive(false);
        SharedAssets assets{.playerStorage = &storage, .gameStorage = &gameStorage};
        bar = AttackTimer::Create(*hud, assets);
        countdown = TimerGamePanel::Create(*hud, assets);
        hud->SetActive(true);
    }
    void Run(float seconds) {
        // Runs whole frames of 0.02 s until the time is reached, so it can run up to a frame
        // longer than asked.
        for (float t = 0.0f; t < seconds; t += 0.02f)
            scene.Tick(0.02f);
    }

    Scene scene;
    // Declared after `scene`, which it is built on, so it is destroyed first.
    Tweens tweens{scene};
    PlayerStorage storage;
    GameStorage gameStorage;
    Node* hud = nullptr;
    AttackTimer* bar = nullptr;
    TimerGamePanel* countdown = nullptr;
};

TEST_F(DayNightHud, TheAttackBarShowsOnlyAtNight) {
    // The bar starts hidden, before any event has told it the time of day.
    EXPECT_FALSE(bar->container->ActiveSelf());
    struct Case {
        TimeOfDay timeOfDay;
        bool shown;
    } cases[] = {{TimeOfDay::Night, true}, {TimeOfDay::Day, false}, {TimeOfDay::Night, true}};
    for (const Case& c : cases) {
        GlobalTimerEvents::TimeOfDayChangedAction.Raise(c.timeOfDay);
        EXPECT_EQ(bar->container->ActiveSelf(), c.shown) << ToString(c.timeOfDay);
    }
}

TEST_F(DayNightHud, TheAttackBarsMaximumIsTheAuthoredNightWhateverTheNightsLength) {
    // The maximum must not follow the raised value: 44 seconds left still stand against the
    // authored 90.
    AttackTimer::UpdateAttackTimerAction.Raise(44);
    EXPECT_FLOAT_EQ(bar->attackTimerSlider->maxValue, 90.0f);
    EXPECT_LT(bar->attackTimerSlider->value, 44.0f);  // it runs there, not jumps
    // The extra 0.05 s is more than two frames, so the tween has ended when the exact value is
    // compared.
    Run(AttackTimer::kValueSeconds + 0.05f);
    EXPECT_FLOAT_EQ(bar->attackTimerSlider->value, 44.0f);

    AttackTimer::UpdateAttackTimerAction.Raise(43);
    Run(AttackTimer::kValueSeconds + 0.05f);
    EXPECT_FLOAT_EQ(bar->attackTimerSlider->value, 43.0f);
    EXPECT_FLOAT_EQ(bar->attackTimerSlider->maxValue, 90.0f);
}

TEST_F(DayNightHud, TheCountdownShowsMinutesAndSecondsAndMarksTheLastMinute) {
    struct Case {
        int secondsLeft;
        const char* text;
        // The mark appears strictly below 60 seconds: 60 still reads "01m 00s" unmarked, 59 is
        // marked, and so is 0.
        bool marked;
    } cases[] = {{75, "01m 15s", false},
                 {60, "01m 00s", false},
                 {59, "00m 59s", true},
                 {0, "00m 00s", true},
                 {600, "10m 00s", false}};
    for (const Case& c : cases) {
        storage.concretePlayerData->CurrencySessionDuration = c.secondsLeft;
        TimerGamePanel::UpdateTimerAction.Raise();
        EXPECT_EQ(countdown->timerText->text, c.text);
        EXPECT_EQ(countdown->notifyImage->enabled(), c.marked) << c.secondsLeft;
    }
}

TEST_F(DayNightHud, ATapOnTheCountdownOffersToSkipTheAttackOnlyInTheLastMinute) {
    std::vector<bool> offers;
    // The fixture's address is the key under which the handler is added and later removed.
    AttackSkipPanelEvents::ShowPanelAction.Add(this, [&](bool show) { offers.push_back(show); });
    struct Case {
        int secondsLeft;
        bool offered;
    } cases[] = {{75, false}, {60, false}, {59, true}, {1, true}};
    for (const Case& c : cases) {
        // Each case looks only at its own tap. Comparing the whole list also fails if one tap
        // makes the offer twice.
        offers.clear();
        storage.concretePlayerData->CurrencySessionDuration = c.secondsLeft;
        TimerGamePanel::UpdateTimerAction.Raise();
        ASSERT_TRUE(ClickWidget(countdown->GetNode())) << "the box takes taps";
        EXPECT_EQ(offers, c.offered ? std::vector<bool>{true} : std::vector<bool>{}) << c.secondsLeft;
    }
    AttackSkipPanelEvents::ShowPanelAction.Remove(this);
}

TEST_F(DayNightHud, TheAttackWarningSaysHowLongUntilTheAttack) {
    EXPECT_EQ(PopUpAttack::ContentFor(150), "<color=red>怪物</color> 进攻 <color=green>150</color> seconds");
    // A negative time is shown as 0.
    EXPECT_EQ(PopUpAttack::ContentFor(-1), "<color=red>怪物</color> 进攻 <color=green>0</color> seconds");
}

}  // namespace
}  // namespace eh::test
