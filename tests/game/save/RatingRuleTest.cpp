/*
 * Fixes when the player may be asked for a rating: PlayerCanRate weighs the number of prompts
 * shown, the time since the last one, the opt-out and a top rating already given, while TryRateUS
 * records an answer and reports it. SetUp loads a new game, whose last-try date is the clock's
 * start time, so the tests move the clock and watch the result change.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"

namespace eh::test {
namespace {

class RatingRule : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        storage.gameStorageSO.reRateUsDelta = 600;
        storage.gameStorageSO.secondReRateUsDelta = 3000;
        storage.hooks.reportRate = [this](RateUsReason reason, int rate) {
            reports.push_back(std::string(ToString(reason)) + " " + std::to_string(rate));
        };
        storage.LoadPlayer();  // dateLastRateTry = start time
    }
    std::vector<std::string> reports;
};

TEST_F(RatingRule, PauseDependsOnHowManyPromptsWereShown) {
    struct Case {
        int rateTries;
        double secondsSinceLastTry;
        bool canRate;
    };
    // The first pause is 600 seconds, the later one 3000, and both bounds are inclusive: with one
    // try, 2999 is refused and 3000 allowed. After three tries, or with a negative count, even 1e9
    // seconds do not help.
    const Case cases[] = {
        {0, 599, false}, {0, 599.9, false}, {0, 600, true},  {1, 600, false},  {1, 2999, false},
        {1, 3000, true}, {2, 3000, true},   {3, 1e9, false}, {-1, 1e9, false},
    };
    for (const auto& c : cases) {
        UtcClock::SetForTests(kStartFileTime);
        Record().dateLastRateTry = JsonDateTime::Now();
        Record().rateTries = c.rateTries;
        UtcClock::Advance(c.secondsSinceLastTry);
        EXPECT_EQ(storage.PlayerCanRate(), c.canRate)
            << "tries " << c.rateTries << " after " << c.secondsSinceLastTry;
    }
}

TEST_F(RatingRule, BlockedByTopRatingByOptOutAndByAnUnsetDate) {
    UtcClock::Advance(1e6);
    ASSERT_TRUE(storage.PlayerCanRate());

    Record().canTryRAteUs = false;
    EXPECT_FALSE(storage.PlayerCanRate());
    Record().canTryRAteUs = true;

    const auto lastTry = Record().dateLastRateTry;
    Record().dateLastRateTry = JsonDateTime{};
    EXPECT_FALSE(storage.PlayerCanRate());
    Record().dateLastRateTry = lastTry;

    storage.TryRateUS(5);
    EXPECT_TRUE(Record().isRateUs);
    UtcClock::Advance(1e6);
    EXPECT_FALSE(storage.PlayerCanRate());
}

TEST_F(RatingRule, AnswerRestartsThePauseAndIsReported) {
    UtcClock::Advance(700);
    storage.TryRateUS(4);
    EXPECT_FALSE(Record().isRateUs);
    EXPECT_EQ(Record().dateLastRateTry.value, UtcClock::NowFileTime());
    EXPECT_FALSE(storage.PlayerCanRate());
    // 600 seconds are enough again, so TryRateUS itself did not raise rateTries; at 1 the pause
    // would have been 3000.
    UtcClock::Advance(600);
    EXPECT_TRUE(storage.PlayerCanRate());
    storage.TryRateUS(0);
    EXPECT_EQ(reports, (std::vector<std::string>{"after_pause_retry 4", "after_pause_retry 0"}));
}

TEST_F(RatingRule, InterstitialsAreNeverOffered) {
    EXPECT_FALSE(storage.PlayerCanViewInterstitial());
}

}  // namespace
}  // namespace eh::test
