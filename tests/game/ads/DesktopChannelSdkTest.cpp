/*
 * Runs the ad manager against the simulated desktop SDK and checks what a player would get:
 * rewards, pauses and ready messages. The helper class wires both into one scene, with short fixed
 * advert times and a chosen outcome, and ticks once they are active. A test then makes a request,
 * advances time, closes the advert if needed, and looks at the callback count, the current advert
 * or the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestSupport.h"
#include "game/ads/DesktopChannelSdk.h"

namespace eh::test {
namespace {

// The ad manager with the simulated SDK behind its bridge, as the desktop game has it.
class SimulatedAds {
public:
    // With closesByItself false an advert stays open until the test calls CloseAdvert, as it would
    // for a player.
    explicit SimulatedAds(SimulatedAdOutcome outcome, bool closesByItself = true)
        : placements(PlacementsWith(R"([
            {"key": "video", "showAdType": "showRewardVideo", "param": 1},
            {"key": "int", "showAdType": "showInterstitialAd", "param": 2, "isPause": true}])")) {
        Time::Reset();
        Log::SetEchoToStderr(false);
        // Set before the SDK receives its settings below. The self-close time of 6 s lies beyond
        // the 5 s video, so an advert that closes by itself has run to its end.
        placements.simulated.rewardSeconds = 5.0f;
        placements.simulated.interstitialSeconds = 3.0f;
        placements.simulated.headlessCloseSeconds = 6.0f;
        Node* sdkNode = scene.CreateNode("DesktopAdvertSdk");
        sdk = sdkNode->AddComponent<DesktopChannelSdk>();
        sdk->settings = placements.simulated;
        sdk->outcome = outcome;
        sdk->closesByItself = closesByItself;
        Node* node = scene.CreateNode("AdManager");
        // Kept inactive until the fields are set, because activation sends the unit
        // initialisations to the SDK.
        node->SetActive(false);
        manager = node->AddComponent<AdManager>();
        manager->channel = KVXType::Channel::OPPO;
        manager->placements = &placements;
        manager->sdk = sdk;
        node->SetActive(true);
        Advance(0.1f);  // the units' ready messages
    }
    ~SimulatedAds() {
        Time::Reset();
        Log::SetEchoToStderr(true);
    }
    void Advance(float seconds) {
        // The small tolerance keeps float rounding from adding a tick: 0.1 s is two ticks of 0.05
        // s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            scene.Tick(0.05f);
    }

    // Declared before the scene and so destroyed after it, which keeps the manager's pointer valid
    // while the scene is torn down.
    AdPlacements placements;
    Scene scene;
    DesktopChannelSdk* sdk = nullptr;
    AdManager* manager = nullptr;
};

struct OutcomeCase {
    SimulatedAdOutcome outcome;
    int rewards;
    // Whether an advert is current straight after the request, before any tick.
    bool shown;
};

TEST(SimulatedSdk, RewardsOnlyAVideoThatRanToItsEnd) {
    for (const OutcomeCase& c : std::vector<OutcomeCase>{{SimulatedAdOutcome::complete, 1, true},
                                                         {SimulatedAdOutcome::close_early, 0, true},
                                                         {SimulatedAdOutcome::fail, 0, false},
                                                         {SimulatedAdOutcome::never_load, 0, false}}) {
        SCOPED_TRACE(std::string(ToString(c.outcome)));
        SimulatedAds ads(c.outcome);
        int rewards = 0;
        AdManager::ShowAD("video", [&] { ++rewards; });
        EXPECT_EQ(rewards, 0);  // never inside the request
        EXPECT_EQ(ads.sdk->Current().has_value(), c.shown);
        // Longer than both the 5 s video and the 6 s self-close, so whatever the outcome brings
        // has arrived.
        ads.Advance(10.0f);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(ads.sdk->Current().has_value());
    }
}

TEST(SimulatedSdk, TheCloseButtonBeforeTheEndForfeitsTheReward) {
    SimulatedAds ads(SimulatedAdOutcome::complete, /*closesByItself*/ false);
    int rewards = 0;
    AdManager::ShowAD("video", [&] { ++rewards; });
    ads.Advance(2.0f);
    ASSERT_TRUE(ads.sdk->Current());
    // 2 s of the 5 s have run; the tolerance covers the tick in which the advert started.
    EXPECT_NEAR(ads.sdk->Current()->SecondsLeft(), 3.0f, 0.1f);
    ads.sdk->CloseAdvert();
    // Gives a late reward time to arrive before the count is checked.
    ads.Advance(1.0f);
    EXPECT_EQ(rewards, 0);
    AdManager::ShowAD("video", [&] { ++rewards; });
    // 6 s is past the end of the video, so this close comes after the reward is earned, unlike the
    // first.
    ads.Advance(6.0f);
    EXPECT_TRUE(ads.sdk->Current());  // waits for the player
    ads.sdk->CloseAdvert();
    ads.Advance(0.2f);
    EXPECT_EQ(rewards, 1);
}

TEST(SimulatedSdk, APausingInterstitialHoldsTheGameUntilItCloses) {
    SimulatedAds ads(SimulatedAdOutcome::complete);
    bool closed = false;
    AdManager::ShowAD("int", [&] { closed = true; });
    // Real time goes on for the advert while the game is held at scale 0; otherwise it could not
    // close within the 4 s that follow.
    ads.Advance(3.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(closed);
    ads.Advance(4.0f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// This outcome sends neither a close nor a failure, and the pause ends only on one of them. 20 s
// is well beyond all the advert times set above.
TEST(SimulatedSdk, AnInterstitialThatNeverLoadsKeepsTheGamePaused) {
    SimulatedAds ads(SimulatedAdOutcome::never_load);
    AdManager::ShowAD("int");
    ads.Advance(20.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST(SimulatedSdk, AnswersInitialisationsWithReadyCallbacks) {
    // Created before the helper, whose constructor already ticks and so receives the ready
    // messages.
    LogCapture log;
    SimulatedAds ads(SimulatedAdOutcome::complete);
    // The unit's data has no limit, and the SDK receives -1 for it.
    EXPECT_EQ(ads.sdk->Calls().at(0), "initRewardVideo(\"r1\", \"\", 1, -1)");
    EXPECT_TRUE(log.Contains("kvx:::onAdReady 40 1"));
    EXPECT_TRUE(log.Contains("kvx:::onAdReady 30 2"));
    EXPECT_TRUE(log.Contains("kvx:::onAdReady 61 3"));
}

}  // namespace
}  // namespace eh::test
