/*
 * Tests the rating pop-up from the first star tapped to what an answer leaves behind. Tapping a
 * star sets the count and enables the send button; sending or closing hides the pop-up, reports
 * the reason with the count, and writes the time and the top-rating flag to the record. The clock
 * is pinned and the report hook and device are recorded, so these effects can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/device/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AssetWiring.h"
#include "game/ui/RatePopupController.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/UIController.h"

namespace eh::test {
namespace {

// SetUp already raises the request for the pop-up, so a test begins with it open and no star
// chosen.
class RatingPopup : public ScreenPanelsTest {
protected:
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        // A fixed clock lets the time written to the record be compared for equality with the
        // current time.
        UtcClock::SetForTests(134'116'992'000'000'000);
        storage.hooks.reportRate = [this](RateUsReason reason, int rate) {
            reports.push_back(std::string(ToString(reason)) + " " + std::to_string(rate));
        };
        AddWired<UIController>(*canvas, assets);
        popup = RatePopupController::Create(*canvas, assets);
        Wake();
        UIControllerEvents::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
    }
    void TearDown() override {
        // The clock is shared by the whole program, so the system time has to be restored for
        // later tests.
        UtcClock::UseSystem();
        ScreenPanelsTest::TearDown();
    }
    // Colours in the order of starImages, lowest star first, so a rating of n reads as n lit
    // colours followed by unlit ones.
    std::vector<Color> StarColours() const {
        std::vector<Color> colours;
        for (const Image* image : popup->starImages)
            colours.push_back(image->color);
        return colours;
    }

    RatePopupController* popup = nullptr;
    std::vector<std::string> reports;
};

TEST_F(RatingPopup, TheSendButtonWaitsForAStarAndTheStarsLightUpToTheOneTapped) {
    EXPECT_FALSE(popup->goodButton->interactable);
    // Tap() reports that the button was hit even when it is not interactable, so the proof is in
    // the two checks that follow.
    EXPECT_TRUE(Tap("RateGoodButton"));  // the tap lands, nothing happens
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(Tap("RateStar3"));
    const Color lit = popup->selectedColor, unlit = popup->baseColor;
    EXPECT_EQ(StarColours(), (std::vector<Color>{lit, lit, lit, unlit, unlit}));
    // Going down from three stars to one must also darken stars 2 and 3, not only light new ones.
    ASSERT_TRUE(Tap("RateStar1"));
    EXPECT_EQ(StarColours(), (std::vector<Color>{lit, unlit, unlit, unlit, unlit}));
    EXPECT_TRUE(popup->goodButton->interactable);
    EXPECT_EQ(popup->currentrateStars, 1);
}

TEST_F(RatingPopup, TheAnswerIsRecordedAndReportedAndOnlyFiveStarsOpenTheStorePage) {
    struct Case {
        const char* star;  // nothing: closed without rating
        const char* report;
        bool topRating;
        bool storeOpened;
    } cases[] = {
        {"RateStar5", "after_pause_retry 5", true, true},
        {"RateStar4", "after_pause_retry 4", false, false},
        {nullptr, "after_pause_retry 0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        reports.clear();
        device.openedUrls.clear();
        // Clearing the date makes the check below depend on this case's own write; with a pinned
        // clock the previous case would have left the very same value.
        Record().dateLastRateTry = JsonDateTime{};
        UIControllerEvents::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
        if (c.star) {
            ASSERT_TRUE(Tap(c.star));
            ASSERT_TRUE(Tap("RateGoodButton"));
        } else {
            ASSERT_TRUE(Tap("RateCloseButton"));
        }
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(reports, std::vector<std::string>{c.report});
        // The record is kept between cases, so after five stars has set the flag, the false
        // expected for four stars means that it was cleared again.
        EXPECT_EQ(Record().isRateUs, c.topRating);
        EXPECT_EQ(Record().dateLastRateTry.value, UtcClock::NowFileTime());
        EXPECT_EQ(device.openedUrls, c.storeOpened
                                         ? std::vector<std::string>{"https://store.example/emberhold"}
                                         : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace eh::test
