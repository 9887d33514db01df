/*
 * Puts the test screen between the ad manager and a recording SDK, and checks which calls it keeps
 * and which it forwards. Native adverts appear as nodes of the screen and do not reach the
 * recorder; the rest does. Closing the native interstitial travels the other way, back to the
 * manager, which then runs the request's callback. Further tests cover the choice of pictures and
 * the single instance.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AdTestSupport.h"
#include "engine/math/Random.h"
#include "game/ui/KVXTestAds.h"

namespace eh::test {
namespace {

// Slots 1 and 3 are units of PlacementsWith. Slots 4 and 5 have no unit there, which the loader
// accepts for these two kinds.
constexpr const char* kPlacements = R"([
    {"key": "video", "showAdType": "showRewardVideo", "param": 1},
    {"key": "native", "showAdType": "showNativeInterstitialAd", "param": 3},
    {"key": "nbanner", "showAdType": "showNativeBanner", "param": 4},
    {"key": "npatch", "showAdType": "showNativePatch", "param": 5}])";

// An ad manager of the OPPO channel whose native adverts the test screen shows; everything else
// goes on to a recording SDK.
class TestScreenScene {
public:
    TestScreenScene() : placements(PlacementsWith(kPlacements)) {
        Time::Reset();
        Log::SetEchoToStderr(false);
        // Created before the manager's node is activated, because activation already sends
        // initialisations through the screen.
        screen = KVXTestAds::Create(scene, nullptr, &sdk);
        Node* node = scene.CreateNode("AdManager");
        node->SetActive(false);
        manager = node->AddComponent<AdManager>();
        manager->channel = KVXType::Channel::OPPO;
        manager->placements = &placements;
        manager->sdk = screen;
        node->SetActive(true);
        scene.Tick(0.1f);
    }
    ~TestScreenScene() {
        // The recorder and the placements are declared after the scene and would be destroyed
        // first. Ending the scene here lets its components go while both still exist.
        scene_.reset();
        Time::Reset();
        Log::SetEchoToStderr(true);
    }

    std::unique_ptr<Scene> scene_ = std::make_unique<Scene>();
    // Bound to the object above, so it has to be declared after it, and must not be used once the
    // scene is reset.
    Scene& scene = *scene_;
    AdPlacements placements;
    RecordingSdk sdk;
    KVXTestAds* screen = nullptr;
    AdManager* manager = nullptr;
};

TEST(KVXTestAds, ShowsTheNativeAdvertsAndPassesTheRestOn) {
    TestScreenScene s;
    EXPECT_GT(s.sdk.Count("initRewardVideo"), 0);
    EXPECT_FALSE(s.screen->nativeBanner->ActiveSelf());
    AdManager::ShowAD("nbanner");
    AdManager::ShowAD("npatch");
    AdManager::ShowAD("video");
    EXPECT_TRUE(s.screen->nativeBanner->ActiveSelf());
    EXPECT_TRUE(s.screen->nativePatch->ActiveSelf());
    // The native shows stop at the screen; the manager's other calls, such as the initialisations
    // above, pass through.
    EXPECT_EQ(s.sdk.Count("showNativeBanner") + s.sdk.Count("showNativePatch"), 0);
    EXPECT_EQ(s.sdk.Count("showRewardVideo"), 1);
    s.screen->CloseNativeBanner();
    s.screen->CloseNativePatch();
    EXPECT_FALSE(s.screen->nativeBanner->ActiveSelf());
    EXPECT_FALSE(s.screen->nativePatch->ActiveSelf());
}

// Closing the interstitial tells the ad manager about the slot it was shown for, which runs the
// request's follow-up; the video button runs nothing.
TEST(KVXTestAds, ClosingTheInterstitialRunsTheFollowUpOfItsSlot) {
    TestScreenScene s;
    int followUps = 0;
    AdManager::ShowAD("native", [&followUps] { ++followUps; });
    ASSERT_TRUE(s.screen->nativeInterstitial->ActiveSelf());
    // The screen keeps the slot of the show, since closing has to name it to the manager.
    EXPECT_EQ(s.screen->param, 3);
    std::vector<std::string> lines;
    // Installed just around the button press, so the list holds nothing but the lines it writes.
    const int sink = Log::AddSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    s.screen->PlayVideo();
    // The sink refers to the local list, so it must be removed before that list goes out of scope.
    Log::RemoveSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"播放"}));
    EXPECT_EQ(followUps, 0);
    s.screen->CloseNativeInterstitial();
    EXPECT_FALSE(s.screen->nativeInterstitial->ActiveSelf());
    EXPECT_EQ(followUps, 1);
    s.screen->CloseNativeInterstitial();  // nothing is waiting on the slot any more
    EXPECT_EQ(followUps, 1);
}

TEST(KVXTestAds, EachShowPicksOneOfTheFirstFourPictures) {
    TestScreenScene s;
    // Brings the list to six, so that a choice limited to four differs visibly from a choice over
    // the whole list.
    s.screen->ads.push_back({Colors::White, "never shown"});  // six pictures
    ASSERT_EQ(s.screen->ads.size(), 6u);
    // The fixed seed makes the 200 picks the same on each run; that many are ample to meet all
    // four pictures.
    Random::Seed(7);
    std::set<int> shown;
    for (int i = 0; i < 200; ++i) {
        s.screen->ShowNativePatch(5);
        shown.insert(s.screen->Shown(*s.screen->nativePatch));
    }
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3}));
}

TEST(KVXTestAds, ASecondTestScreenDestroysItself) {
    TestScreenScene s;
    EXPECT_EQ(KVXTestAds::Instance, s.screen);
    EXPECT_EQ(s.screen->GetNode().name, "KVXTestAds");
    KVXTestAds* second = KVXTestAds::Create(s.scene, nullptr, &s.sdk);
    // Create still returns the second screen, already marked as destroyed. It is examined before
    // the tick, and the check after the tick shows that its removal leaves the first as Instance.
    EXPECT_TRUE(second->GetNode().IsDestroyed());
    s.scene.Tick(0.1f);
    EXPECT_EQ(KVXTestAds::Instance, s.screen);
}

}  // namespace
}  // namespace eh::test
