/*
 * Sends placement requests through the ad manager and checks, on a recording SDK, which of them
 * become show calls. The interval, first-request and cool-down rules are rows of one table: the
 * parameterised test moves simulated time to a request, makes it, counts the new show calls and at
 * the end looks for the expected log lines in order. Separate tests cover delay, pause, lookup,
 * self-repeat, the NONE channel and the periodic banner. Requests go through the static ShowAD, so
 * a test has to build its fixture first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestSupport.h"

namespace eh::test {
namespace {

// One request of a placement: when it is made (seconds from the start) and whether the SDK is then
// asked to show the advert.
struct Request {
    // Must not decrease within a case: the test advances by the difference to the previous
    // request, and a negative difference runs no ticks at all.
    float at;
    bool shown;
};

struct PlacementCase {
    const char* name;
    const char* placement;  // the interstitial placement "int" on slot 2
    std::vector<Request> requests;
    // Matched as substrings, so a variable ending of a line can be left out. With an empty list
    // the case checks the show counts alone.
    std::vector<std::string> logLines;  // written in this order, among others
};

// With interval 2, two refusals follow a shown request, so shows come three requests apart: 1, 4,
// 7. A swallowed first request uses up one of the refusals, which leaves request 2 refused and
// request 3 shown, then 6. With stopInterval and interval 1, request 2 is refused and 3 passes;
// request 4 would be refused if the rule were still in force.
const std::vector<PlacementCase> kCases = {
    {"every request without rules",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2})",
     {{0, true}, {1, true}, {2, true}},
     {}},
    {"interval 2: requests 1, 4, 7 are shown",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isInterval": true, "interval": 2})",
     {{0, true}, {1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true}},
     {"kvx:::lock!!! , number of intervals - 1.", "kvx:::lock!!! , number of intervals - 1.",
      "kvx:::unlock!!! , show advertisement."}},
    {"interval 2 with the first request swallowed: request 3 is shown",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isFirst": false, "isInterval": true,
         "interval": 2})",
     {{0, false}, {1, false}, {2, true}, {3, false}, {4, false}, {5, true}},
     {"kvx:::lock for first", "kvx:::lock!!! , number of intervals - 1.",
      "kvx:::lock!!! , number of intervals - 1.", "kvx:::unlock!!! , show advertisement."}},
    {"stopInterval drops the rule after its first pass",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isInterval": true, "interval": 1,
         "stopInterval": true})",
     {{0, true}, {1, false}, {2, true}, {3, true}, {4, true}},
     {"kvx:::unlock!!! , show advertisement."}},
    {"cool-down 30 s: refused at 10 s, shown at 31 s",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isCD": true, "CDTime": 30})",
     {{0, true}, {10, false}, {31, true}},
     {"kvx:::无间隔 ，弹出 ，开始计时", "kvx:::存在间隔剩余间隔", "kvx:::无间隔 ，弹出 ，开始计时"}},
    {"stopCDTime drops the cool-down after its first use",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isCD": true, "CDTime": 30,
         "stopCDTime": true})",
     {{0, true}, {10, true}, {11, true}},
     {}},
    {"the swallowed first request starts the cool-down",
     R"({"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isFirst": false, "isCD": true,
         "CDTime": 30})",
     {{0, false}, {10, false}, {31, true}},
     {"kvx:::lock for first", "kvx:::lock!!!，open timekeeper", "kvx:::存在间隔剩余间隔"}},
};

class PlacementRules : public ::testing::TestWithParam<PlacementCase> {};

// Checks each request by itself and only afterwards the log, because one request can write several
// lines and the table lists just some of them.
TEST_P(PlacementRules, ShowTheRequestsTheRulesLetThrough) {
    const PlacementCase& c = GetParam();
    LogCapture log;
    // The fixture expects the whole "req" list, so the single placement is wrapped in a JSON
    // array.
    AdManagerFixture ads(std::string("[") + c.placement + "]");
    float now = 0.0f;
    for (std::size_t i = 0; i < c.requests.size(); ++i) {
        ads.Advance(c.requests[i].at - now);
        now = c.requests[i].at;
        // Counting from here makes the check below one of this request alone; a total would let an
        // extra show hide a missing one.
        const int before = ads.sdk.Count("showInterstitialAd");
        AdManager::ShowAD("int");
        EXPECT_EQ(ads.sdk.Count("showInterstitialAd") - before, c.requests[i].shown ? 1 : 0)
            << "request " << i + 1 << " at " << c.requests[i].at << " s";
        // Sent after refused requests too, so that no request is judged while slot 2 still waits
        // for an advert to close.
        ads.sdk.Send("onAdClose", "30", 2);
    }
    // The lines appear in the given order.
    std::size_t from = 0;
    // The position in the log is carried from one expected text to the next, which is what
    // enforces the order. Once a text is not found the position is at the end, so the texts after
    // it fail as well.
    for (const std::string& expected : c.logLines) {
        bool found = false;
        // The increment still runs after a match, so the matched line is used up: two equal
        // expected texts need two log lines.
        for (; from < log.Lines().size() && !found; ++from)
            found = log.Lines()[from].find(expected) != std::string::npos;
        EXPECT_TRUE(found) << "no line '" << expected << "' in order";
    }
}

// The index names the case because the descriptive names hold spaces and punctuation, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Placements, PlacementRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AdPlacementDelay, AsksAfterTheDelayInGameTime) {
    AdManagerFixture ads(
        R"([{"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isDealyTime": true, "delayTime": 2}])");
    AdManager::ShowAD("int");
    // 1.5 s is short of the 2 s delay; the further 0.7 s makes 2.2 s, with a margin of two ticks
    // for float rounding.
    ads.Advance(1.5f);
    EXPECT_EQ(ads.sdk.Count("showInterstitialAd"), 0);
    ads.Advance(0.7f);
    EXPECT_EQ(ads.sdk.Count("showInterstitialAd"), 1);
}

// The scene keeps ticking while the time scale is 0, so the manager can still react to the SDK's
// message and restore the scale.
TEST(AdPlacementPause, HoldsTheGameUntilTheInterstitialCloses) {
    LogCapture log;
    AdManagerFixture ads(
        R"([{"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isPause": true}])");
    // Set before the request, since this is the scale expected back after the close and in the log
    // line.
    Time::timeScale = 1.0f;
    AdManager::ShowAD("int");
    EXPECT_TRUE(log.Contains("kvx:::game pause"));
    ads.Advance(3.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(ads.manager->isPause);
    ads.sdk.Send("onAdFailed", "30", 2);  // a failure closes it as well
    ads.Advance(0.2f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ads.manager->isPause);
    EXPECT_TRUE(log.Contains("kvx:::game resum : timeScale = 1"));
}

TEST(AdPlacementLookup, LogsKeysWithoutAPlacement) {
    LogCapture log;
    AdManagerFixture ads(R"([])");
    AdManager::ShowAD("nothing");
    AdManager::ShowAD("");
    EXPECT_TRUE(log.Contains("kvx:::error!!!!! advertisement request fail"));
    EXPECT_TRUE(log.Contains("kvx:::error!!!!! the key is null"));
    EXPECT_TRUE(ads.sdk.calls.size() == 3u);  // only the three units' initialisations
}

// The second placement acts on the first through removeKey. Without the removal, the last 30 s
// would have brought three more shows, at 30, 40 and 50 s.
TEST(AdPlacementSelfRepeat, RepeatsUntilAnotherPlacementRemovesIt) {
    AdManagerFixture ads(R"([
        {"key": "banner", "showAdType": "showBanner", "param": 1, "isRefresh": true, "refreshTime": 10},
        {"key": "stop", "showAdType": "closeBanner", "param": 1, "isRemoveKey": true, "removeKey": "banner"}])");
    AdManager::ShowAD("banner");
    ads.Advance(25.0f);
    EXPECT_EQ(ads.sdk.Count("showBanner"), 3);  // asked, then at 10 s and 20 s
    AdManager::ShowAD("stop");
    ads.Advance(30.0f);
    EXPECT_EQ(ads.sdk.Count("showBanner"), 3);
    EXPECT_EQ(ads.sdk.Count("closeBanner"), 1);
}

// No time is advanced here, so the callback has to run inside ShowAD itself. The empty call list
// also shows that this channel makes no unit initialisations, where the OPPO fixture makes three.
TEST(AdChannelNone, GrantsTheRewardAtOnceAndShowsNothing) {
    AdManagerFixture ads(R"([{"key": "video", "showAdType": "showRewardVideo", "param": 1}])", "{}",
                         KVXType::Channel::NONE);
    int rewards = 0;
    AdManager::ShowAD("video", [&] { ++rewards; });
    AdManager::ShowAD("nat");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads.sdk.calls.empty());
}

}  // namespace
}  // namespace eh::test

#include "game/ads/showbanner.h"

namespace eh::test {
namespace {

// Both the refresh interval and the permission of a scene are needed. 25 s without a scene and 10
// s in one with another name show nothing; after "Basic" is loaded, 20 s holds two intervals of 10
// s and so two shows.
TEST(AdBannerRefresh, ShowsTheBannerPeriodicallyOnceTheSceneAllowsIt) {
    AdManagerFixture ads(R"([
        {"key": "nat3", "showAdType": "showNativeBanner", "param": 3},
        {"key": "ban", "showAdType": "showBanner", "param": 1, "isBannerRefreshForScene": true, "sceneName": "Basic"}])",
                         R"({"isRefresh": true, "setBannerIntervalTime": 10, "bannerKey": "ban"})");
    ads.Advance(25.0f);
    EXPECT_EQ(ads.sdk.Count("showBanner"), 0);  // no scene allowed it yet
    ads.manager->OnSceneLoaded("Tutorial");
    ads.Advance(10.0f);
    EXPECT_EQ(ads.sdk.Count("showBanner"), 0);
    ads.manager->OnSceneLoaded("Basic");
    EXPECT_EQ(ads.manager->ShowBannerAble, (std::pair<std::string, bool>{"ban", true}));
    ads.Advance(20.0f);
    EXPECT_EQ(ads.sdk.Count("showBanner"), 2);
}

// One tick is enough for the component to act. The data has no "ban" placement, so the permission
// is recorded without looking the key up.
TEST(AdBannerRefresh, TheShowbannerComponentAsksForNat3AndAllowsTheBanner) {
    AdManagerFixture ads(R"([{"key": "nat3", "showAdType": "showNativeBanner", "param": 3}])");
    ads.scene.CreateNode("ShowBanner")->AddComponent<showbanner>();
    ads.Advance(0.1f);
    EXPECT_EQ(ads.sdk.Count("showNativeBanner"), 1);
    EXPECT_EQ(ads.manager->ShowBannerAble, (std::pair<std::string, bool>{"ban", true}));
}

}  // namespace
}  // namespace eh::test
