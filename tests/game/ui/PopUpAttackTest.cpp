/*
 * Tests the attack warning's timing and how it makes room for an advert. The UIController opens a
 * gate, kept in the key-value store, once its first seconds have run; with the gate open the
 * warning asks for the "pat" advert and moves up one second after it is shown. The fixture listens
 * to panel requests next to the real listeners, and the advert calls are gathered in the adverts
 * list, so the tests can compare the order of both.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssetWiring.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/PopUpAttack.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/UIController.h"

namespace eh::test {
namespace {

// The attack warning with the switcher that opens its advert gate.
class AttackWarning : public ScreenPanelsTest {
protected:
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        AddWired<UIController>(*canvas, assets);
        warning = PopUpAttack::Create(*canvas, assets);
        Wake();
        // Added after Wake(), so requests raised while the panels start are not in the list.
        UIControllerEvents::ShowUIPanelAloneAction.Add(
            this, [this](UIPanelType type) { requested.push_back(type); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is.
        UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
        ScreenPanelsTest::TearDown();
    }
    float PanelY() { return warning->panelContainer->GetComponent<RectTransform>()->anchoredPosition.y; }
    long PatRequests() { return std::count(adverts.begin(), adverts.end(), "pat"); }

    PopUpAttack* warning = nullptr;
    std::vector<UIPanelType> requested;
};

TEST_F(AttackWarning, InTheFirstTenSecondsItLeavesNoRoomForAnAdvert) {
    // Together with the 5 seconds below only 7 seconds pass, so the gate stays shut the whole
    // time, although the warning is up far longer than the one second it would wait.
    Run(2.0f);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::PopUpAttack);
    const float shownAt = PanelY();
    Run(5.0f);
    EXPECT_EQ(PatRequests(), 0);
    EXPECT_FLOAT_EQ(PanelY(), shownAt);
}

TEST_F(AttackWarning, AfterTenSecondsItMovesUpForTheAdvertOneSecondAfterShowing) {
    Run(UIController::AttackPopupGateSeconds + 0.1f);
    // If the gate were not open the later checks would fail for the wrong reason, hence an assert;
    // -1 stands for a key that was not written.
    ASSERT_EQ(kv.GetInt(UIController::AttackPopupGateKey, -1), 1);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::PopUpAttack);
    const float shownAt = PanelY();
    Run(0.9f);
    EXPECT_EQ(PatRequests(), 0) << "not before a second has passed";
    EXPECT_FLOAT_EQ(PanelY(), shownAt);
    // 0.9 and 0.2 seconds put the two checks on either side of the one second delay.
    Run(0.2f);
    EXPECT_EQ(PatRequests(), 1);
    EXPECT_FLOAT_EQ(PanelY(), shownAt + PopUpAttack::kPatShift);

    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_FLOAT_EQ(PanelY(), shownAt) << "hiding puts it back";
}

TEST_F(AttackWarning, OnAScreenTooShortItMovesUpOnlyUntilItsTopNearlyMeetsTheScreensTop) {
    // The room above the panel is measured in canvas units, so this test needs a real screen
    // canvas on the node.
    auto* screenCanvas = canvas->AddComponent<Canvas>();
    screenCanvas->space = CanvasSpace::Screen;
    const int width = Screen::width, height = Screen::height;
    struct Case {
        int width, height;
        // Expected upward move in canvas units. On the wide screen 1080 / 2 - 420 / 2 leaves 330
        // units, less kPatTopMargin as the gap kept at the top; on the tall one the full kPatShift
        // fits.
        float shift;
    } cases[] = {
        {720, 1280, PopUpAttack::kPatShift},  // 1920 units high: room enough
        {1280, 720, 1080.0f / 2.0f - 420.0f / 2.0f - PopUpAttack::kPatTopMargin},
    };
    Run(UIController::AttackPopupGateSeconds + 0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::width = c.width;
        Screen::height = c.height;
        UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::PopUpAttack);
        const float shownAt = PanelY();
        Run(1.1f);
        EXPECT_NEAR(PanelY() - shownAt, c.shift, 0.5f);
        // Hiding the warning puts it back at rest, so the next case measures its shift from the
        // unshifted place.
        UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    }
    // The screen size is shared by the whole program, so the values saved above are put back for
    // the tests that follow.
    Screen::width = width;
    Screen::height = height;
}

TEST_F(AttackWarning, ItsButtonAndTheBackKeyGoBackToTheGameBetweenTwoAdverts) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        // Both lists are emptied so that the second way of closing is compared on its own and not
        // with the first way's entries in front.
        adverts.clear();
        requested.clear();
        UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::PopUpAttack);
        if (byBackKey)
            ASSERT_TRUE(BackKeyActions::Handle());
        else
            ASSERT_TRUE(Tap("PopUpAttackOkButton"));
        EXPECT_EQ(adverts, (std::vector<std::string>{"cpat", "nat1"}));
        // The first entry is the test's own request; the second must come from the warning,
        // exactly once, whichever way it was closed.
        EXPECT_EQ(requested, (std::vector<UIPanelType>{UIPanelType::PopUpAttack, UIPanelType::Game}));
        EXPECT_FALSE(warning->IsShown());
        EXPECT_FALSE(BackKeyActions::Handle()) << "a hidden warning leaves the key to others";
    }
}

}  // namespace
}  // namespace eh::test
