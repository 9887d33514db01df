/*
 * Drives the screen panels through the UIController's two requests, one showing a panel alone and
 * one showing it along with what is already open, and checks which root nodes are active
 * afterwards. Taps, the back key and the end of a run lead to such changes too, so the tests start
 * from a request for the lobby or from a game event and compare the result of Showing(). The store
 * closes with an animation, so time has to run before its root disappears, while the other changes
 * are checked at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/GameManagerEvents.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/BackgroundController.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/MainPanelController.h"
#include "game/ui/MainPanels.h"
#include "game/ui/PlayerPropertyView.h"
#include "game/ui/PlayerStatsMainPanel.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/StorePanelController.h"
#include "game/ui/UIController.h"

namespace eh::test {
namespace {

// Every screen panel but the play HUD and the pop-ups of the attack, with the switcher and the
// background layer, as the game builds them.
class PanelSwitching : public ScreenPanelsTest {
protected:
    // The switcher, the background and the panels are all in place before Wake(), so the first
    // request finds its listeners.
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        AddWired<UIController>(*canvas, assets);
        background = BackgroundController::Create(*canvas, assets);
        CreateMainPanels(*canvas, assets);
        Wake();
    }
    // The panels' roots that are showing.
    std::set<std::string> Showing() {
        std::set<std::string> shown;
        // Only the roots named here are looked at; a new panel has to be added to this list before
        // the tests can notice it.
        for (const char* root : {"MainPanelContainer", "ResultPanelContainer", "StorePanelContainer",
                                 "ReloadLocationContainer", "RatePopupContainer"})
            if (Active(root)) shown.insert(root);
        return shown;
    }
    BackgroundController* background = nullptr;
};

// One request and the state expected after it.
struct Request {
    const char* name;
    // True raises the request that keeps the open panels, false the one that replaces them.
    bool along;
    UIPanelType type;
    std::set<std::string> showing;
    bool backgroundShown;
    bool topBarShown;
};

TEST_F(PanelSwitching, RequestsShowTheirPanelTheBackgroundAndTheTopBar) {
    Record().currencyDay = 4;
    // The background and the top bar follow the requested type and not the panels found: the last
    // two rows show no panel, yet both layers are hidden, whereas None, which has no panel either,
    // shows both.
    const Request cases[] = {
        {"alone None", false, UIPanelType::None, {}, true, true},
        {"alone Main", false, UIPanelType::Main, {"MainPanelContainer"}, false, true},
        {"alone Store", false, UIPanelType::Store, {"StorePanelContainer"}, false, true},
        {"alone LevelResult", false, UIPanelType::LevelResult, {"ResultPanelContainer"}, false, true},
        {"alone ReloadLocation",
         false,
         UIPanelType::ReloadLocation,
         {"ReloadLocationContainer"},
         false,
         false},
        {"along the rating over the lobby",
         true,
         UIPanelType::PU_RateUs,
         {"MainPanelContainer", "RatePopupContainer"},
         false,
         true},
        {"alone the consent panel, which is not built here", false, UIPanelType::GDPR, {}, false, false},
        {"alone the attack warning, which is not built here",
         false,
         UIPanelType::PopUpAttack,
         {},
         false,
         false},
    };
    for (const Request& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the lobby gives the cases a common state and makes a panel that fails to
        // close show up in the set. The "along" case needs the lobby open beneath the pop-up.
        UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
        if (c.along)
            UIControllerEvents::ShowUIPanelAlongAction.Raise(c.type);
        else
            UIControllerEvents::ShowUIPanelAloneAction.Raise(c.type);
        EXPECT_EQ(Showing(), c.showing);
        EXPECT_EQ(Active("BackgroundPanel"), c.backgroundShown);
        EXPECT_EQ(Active("InfoBarContainer"), c.topBarShown);
    }
    // The last case left the background hidden, so None is requested again before its day label is
    // read; the 4 comes from currencyDay set at the top.
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    EXPECT_TRUE(Active("CurrencyDay"));
    EXPECT_FALSE(Active("NewSurvivour"));
    EXPECT_EQ(background->currencyDayText->text, "第 4 天");
}

TEST_F(PanelSwitching, TheStoreOpensFromTheLobbyAndClosesBackToItAfterItsAnimation) {
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    ASSERT_TRUE(Tap("MainStoreButton"));
    EXPECT_EQ(Showing(), std::set<std::string>{"StorePanelContainer"});
    // The small extra time carries the opening animation past its end, so the box is read at its
    // full scale of 1.
    Run(StorePanelController::kAnimationSeconds + 0.05f);
    EXPECT_FLOAT_EQ(scene.FindNode("StoreBox")->LocalScale().x, 1.0f);

    ASSERT_TRUE(Tap("StoreCloseButton"));
    // The two runs split the closing animation: halfway the store must still be the only root
    // showing, and the lobby returns only once the second half and the 0.05 seconds are over.
    Run(StorePanelController::kAnimationSeconds / 2.0f);
    EXPECT_EQ(Showing(), std::set<std::string>{"StorePanelContainer"}) << "still shrinking";
    Run(StorePanelController::kAnimationSeconds / 2.0f + 0.05f);
    EXPECT_EQ(Showing(), std::set<std::string>{"MainPanelContainer"});
}

TEST_F(PanelSwitching, AFinishedRunAddsItsDaysToTheLevelAndItsBackButtonPreparesTheNextRun) {
    Record().currencyDay = 3;
    Record().playerLevel = 2;
    std::vector<std::string> raised;
    // The handlers are registered under this fixture as key and capture the local vector by
    // reference, so they must be removed before the test returns. The vector also records the
    // order of the two events.
    GameManagerEvents::PlayerLoadedAction.Add(this, [&] { raised.push_back("PlayerLoaded"); });
    GameManagerEvents::PrepareLevelAction.Add(this, [&] { raised.push_back("PrepareLevel"); });

    GameManagerEvents::LevelFinishAction.Raise(LevelResult{});
    EXPECT_EQ(Showing(), std::set<std::string>{"ResultPanelContainer"});
    // The three days of the run are added to level 2, giving 5, and the result panel must show the
    // new sum and not the old level.
    EXPECT_EQ(Record().playerLevel, 5);
    EXPECT_EQ(scene.FindNode("ResultPanel")->GetComponent<ResultPanelController>()->levelText->text, "5");

    // One tap has to do three things: return to the lobby, raise PlayerLoaded, and raise
    // PrepareLevel after it.
    ASSERT_TRUE(Tap("ResultBackButton"));
    EXPECT_EQ(Showing(), std::set<std::string>{"MainPanelContainer"});
    EXPECT_EQ(raised, (std::vector<std::string>{"PlayerLoaded", "PrepareLevel"}));
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::PrepareLevelAction.Remove(this);
}

TEST_F(PanelSwitching, TheLobbyShowsTheLevelTheMostDaysAndTheHerosStats) {
    Record().playerLevel = 6;
    Record().totalLiveDays = 9;
    Record().CurrencyHealth = 35;
    // The record is filled in before the lobby is requested, because the labels are read straight
    // after the request with no time run in between.
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    auto* lobby = scene.FindNode("MainPanel")->GetComponent<MainPanelController>();
    EXPECT_EQ(lobby->levelText->text, "Level 6");
    EXPECT_EQ(lobby->totalDays->text, "Greatest days alive: 9");
    const auto& views = lobby->playerStatsMainPanel->Views();
    // The views stand in the order of playerPropertyTypes, so this check makes sure that the first
    // view is the health one before its text is compared with 35.
    ASSERT_EQ(lobby->playerStatsMainPanel->playerPropertyTypes.front(), PlayerPropertyType::Health);
    EXPECT_TRUE(views.front()->IsBusy);
    EXPECT_EQ(views.front()->propertyValueText->text, "35");
    // With true the value keeps one decimal and gets an "s", so 0.75 becomes "0.8s"; with false it
    // is rounded to a whole number, so 12.6 becomes "13".
    EXPECT_EQ(PlayerPropertyView::FormatValue(0.75f, true), "0.8s");
    EXPECT_EQ(PlayerPropertyView::FormatValue(12.6f, false), "13");

    Run(0.8f);  // the drop-in animations end where the widgets rest
    EXPECT_EQ(lobby->tapTextContainer->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0.0f));
    EXPECT_EQ(lobby->buttonStoreRect->GetComponent<RectTransform>()->anchoredPosition,
              glm::vec2(-48.0f, 0.0f));
}

// Opens three layers over the lobby, store, rating pop-up and settings, and closes them with one
// key press apiece. The order follows what is drawn on top and not what was opened last: the
// settings were opened after the pop-up, yet the pop-up goes first.
TEST_F(PanelSwitching, TheBackKeyClosesTheWindowDrawnOnTopFirst) {
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    ASSERT_TRUE(Tap("MainStoreButton"));
    UIControllerEvents::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
    ASSERT_TRUE(Tap("SettingsButton"));

    auto* topBar = scene.FindNode("InfoBar")->GetComponent<InfoBarController>();
    ASSERT_TRUE(topBar->IsSettingsOpen());

    EXPECT_TRUE(BackKeyActions::Handle());
    EXPECT_FALSE(Active("RatePopupContainer")) << "the pop-up is drawn over the settings";
    EXPECT_TRUE(topBar->IsSettingsOpen());

    EXPECT_TRUE(BackKeyActions::Handle());
    EXPECT_FALSE(topBar->IsSettingsOpen());
    EXPECT_EQ(Showing(), std::set<std::string>{"StorePanelContainer"});

    EXPECT_TRUE(BackKeyActions::Handle());
    // The store shrinks before it gives way to the lobby, so the animation has to finish before
    // the roots are compared.
    Run(StorePanelController::kAnimationSeconds + 0.05f);
    EXPECT_EQ(Showing(), std::set<std::string>{"MainPanelContainer"});

    EXPECT_FALSE(BackKeyActions::Handle()) << "the lobby has no way back";
}

}  // namespace
}  // namespace eh::test
