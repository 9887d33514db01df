/*
 * Tests how callbacks from the advertisement SDK are matched to the requests that are waiting for
 * them. A test asks for an advertisement with a follow-up function, sends a message as the SDK
 * would, and checks which follow-ups ran. A message carries a method name, a type code and a slot,
 * and all three must fit before a follow-up runs. The same path is fed malformed and random
 * messages, which must neither pay a reward nor spoil a request still waiting. Most tests build
 * their own manager from the same placement list.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AdTestSupport.h"
#include "engine/device/DeviceServices.h"

namespace eh::test {
namespace {

// The key is what ShowAD is called with, showAdType is the SDK method to call, and param is the
// slot, which callbacks send back as text.
constexpr const char* kPlacements = R"([
    {"key": "video", "showAdType": "showRewardVideo", "param": 1},
    {"key": "int", "showAdType": "showInterstitialAd", "param": 2},
    {"key": "native", "showAdType": "showNativeInterstitialAd", "param": 3}])";

// What one callback from the SDK runs: a callback of the given code and slot reaches the follow-up
// of the request on that slot, or nothing.
struct RoutingCase {
    const char* method;
    const char* type;
    int slot;
    bool reward, interstitial, native;
};

// At most one follow-up is expected per row. The reward runs on completion with code 40 in slot 1,
// while the other two run on close or failure, with code 30 in slot 2 and code 61 in slot 3. The
// remaining rows change one part, such as the right code in the wrong slot, and expect nothing.
const std::vector<RoutingCase> kRouting = {
    {"onAdComplete", "40", 1, true, false, false},  {"onAdComplete", "40", 2, false, false, false},
    {"onAdComplete", "30", 1, false, false, false}, {"onAdClose", "40", 1, false, false, false},
    {"onAdClose", "30", 2, false, true, false},     {"onAdClose", "30", 3, false, false, false},
    {"onAdClose", "61", 3, false, false, true},     {"onAdClose", "60", 3, false, false, false},
    {"onAdClose", "80", 2, false, false, false},    {"onAdFailed", "30", 2, false, true, false},
    {"onAdFailed", "61", 3, false, false, true},    {"onAdFailed", "40", 1, false, false, false},
    {"onAdReady", "30", 2, false, false, false},    {"onAdShow", "40", 1, false, false, false},
    {"onAdClick", "61", 3, false, false, false},    {"onAdComplete", "99", 1, false, false, false},
};

TEST(AdCallbackRouting, RunsTheFollowUpOfTheCodeAndSlot) {
    for (const RoutingCase& c : kRouting) {
        SCOPED_TRACE(std::string(c.method) + " " + c.type + " " + std::to_string(c.slot));
        // A new manager for each row, so requests left waiting by one row cannot answer the next.
        AdManagerFixture ads(kPlacements);
        bool reward = false, interstitial = false, native = false;
        // All three requests are waiting when the single callback arrives, so a message that
        // reached the wrong one would show.
        AdManager::ShowAD("video", [&] { reward = true; });
        AdManager::ShowAD("int", [&] { interstitial = true; });
        AdManager::ShowAD("native", [&] { native = true; });
        ads.sdk.Send(c.method, c.type, c.slot);
        EXPECT_EQ(reward, c.reward);
        EXPECT_EQ(interstitial, c.interstitial);
        EXPECT_EQ(native, c.native);
    }
}

TEST(AdCallbackRouting, CallsTheSdkWithTheMethodAndSlot) {
    AdManagerFixture ads(kPlacements);
    AdManager::ShowAD("video");
    AdManager::ShowAD("int");
    AdManager::ShowAD("native");
    // The first three calls were made before ShowAD, so the requests are found at indices 3 to 5.
    ASSERT_EQ(ads.sdk.calls.size(), 6u);
    EXPECT_EQ(ads.sdk.calls[3].method, "showRewardVideo");
    EXPECT_EQ(std::get<std::int32_t>(ads.sdk.calls[3].arguments.at(0)), 1);
    EXPECT_EQ(ads.sdk.calls[4].method, "showInterstitialAd");
    EXPECT_EQ(ads.sdk.calls[5].method, "showNativeInterstitialAd");
    // The flag stays set while a reward request is waiting for its completion.
    EXPECT_TRUE(ads.manager->Bridge()->isRequestReward);
}

TEST(AdReward, IsGrantedOncePerCompletion) {
    AdManagerFixture ads(kPlacements);
    int first = 0, second = 0;
    AdManager::ShowAD("video", [&] { ++first; });
    ads.sdk.Send("onAdClose", "40", 1);  // closed early: nothing, the reward stays waiting
    EXPECT_EQ(first, 0);
    // The new request replaces the waiting follow-up, so the completion pays the second one and
    // the first is never run.
    AdManager::ShowAD("video", [&] { ++second; });
    ads.sdk.Send("onAdComplete", "40", 1);
    ads.sdk.Send("onAdComplete", "40", 1);  // a repeated completion pays nothing more
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ads.manager->Bridge()->isRequestReward);
}

// A device that answers with a language of the test's choice and remembers nothing else.
class LanguageDevice : public DeviceServices {
public:
    explicit LanguageDevice(std::string language) : language_(std::move(language)) {}
    void Vibrate(int) override {}
    std::string ApplicationVersion() const override { return "0"; }
    std::string SystemLanguage() const override { return language_; }
    bool OpenUrl(const std::string&) override { return false; }

private:
    std::string language_;
};

TEST(AdReward, AFailedVideoShowsTheToastOnlyWhenOneWasAskedFor) {
    for (const auto& [language, toast] : std::vector<std::pair<std::string, std::string>>{
             {"English", "Advertisement request failed"}, {"Chinese", "广告加载失败"}}) {
        LanguageDevice device(language);
        // Installed before the manager is built, so the chosen language is in place from its
        // start.
        DeviceServices::SetCurrent(&device);
        AdManagerFixture ads(kPlacements);
        int rewards = 0;
        // No video has been asked for yet, so this failure must stay silent.
        ads.sdk.Send("onAdFailed", "40", 1);
        EXPECT_EQ(ads.sdk.Count("showToast"), 0);
        AdManager::ShowAD("video", [&] { ++rewards; });
        ads.sdk.Send("onAdFailed", "40", 1);
        ASSERT_EQ(ads.sdk.Count("showToast"), 1);
        EXPECT_EQ(std::get<std::string>(ads.sdk.calls.back().arguments.at(0)), toast);
        // A failure does not withdraw the request: the flag stays set and the reward is still
        // unpaid.
        EXPECT_TRUE(ads.manager->Bridge()->isRequestReward);
        EXPECT_EQ(rewards, 0);
        // The device is local to the loop, so it is uninstalled before it is destroyed.
        DeviceServices::SetCurrent(nullptr);
    }
}

TEST(AdCallbacksMalformed, AreLoggedAndIgnored) {
    // The groups are: text that is not a JSON object, fields that are missing or not strings,
    // slots that are not a plain integer (including one too large for 64 bits and one with a
    // trailing space), and messages that are nested or very long. The entry with a msg of 5000
    // characters is otherwise well formed and must still be refused.
    const std::vector<std::string> messages = {
        "",
        "not json",
        "[]",
        "42",
        "null",
        R"({"type": 40, "param": "1"})",
        R"({"type": "40", "param": 1})",
        R"({"type": "40"})",
        R"({"param": "1"})",
        R"({"type": "40", "param": "one"})",
        R"({"type": "40", "param": "99999999999999999999"})",
        R"({"type": "40", "param": "1 "})",
        R"({"type": "40", "param": ""})",
        R"({"type": "40", "param": "1", "msg": {"deep": [1, 2]}})",
        R"({"type": ")" + std::string(100000, '4') + R"(", "param": "1"})",
        R"({"type": "40", "param": "1", "msg": ")" + std::string(5000, 'x') + R"("})",
        std::string(20000, '['),
    };
    // Created before the manager, so it captures whatever is logged from then on.
    LogCapture log;
    AdManagerFixture ads(kPlacements);
    int rewards = 0;
    // A reward is waiting throughout, so any malformed message taken for a completion would be
    // counted.
    AdManager::ShowAD("video", [&] { ++rewards; });
    for (const std::string& message : messages)
        for (const char* method : {"onAdComplete", "onAdClose", "onAdFailed", "onAdReady"})
            ads.sdk.Send(method, message);
    // A valid completion addressed to another object, then a method name that does not exist:
    // neither may pay.
    ads.sdk.Send("onAdComplete", R"({"type":"40","param":"1"})", "SomethingElse");
    ads.sdk.Send("onAdVanished", "40", 1);
    EXPECT_EQ(rewards, 0);
    // A lower bound: 17 messages go to four methods each, which makes 68 deliveries.
    EXPECT_GE(log.Count("kvx:::ignored"), messages.size());
    // Still answers a real completion, once.
    ads.sdk.Send("onAdComplete", "40", 1);
    ads.sdk.Send("onAdComplete", "40", 1);
    EXPECT_EQ(rewards, 1);
}

TEST(AdCallbacksMalformed, RandomMessagesNeverPayAReward) {
    AdManagerFixture ads(kPlacements);
    int rewards = 0;
    AdManager::ShowAD("video", [&] { ++rewards; });
    // The fixed seed gives the same messages on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"{",    "}",    "[",      "]",     "\"type\"", "\"param\"",
                                             ":",    ",",    "\"40\"", "\"1\"", "40",       "1",
                                             "null", "true", "\"",     "\\",    "\"msg\"",  "-1"};
    const char* methods[] = {"onAdComplete", "onAdClose", "onAdFailed", "onAdShow"};
    // Each message joins 0 to 11 random pieces. Messages containing a quoted 40 are passed over,
    // because one of them could be a valid completion. The search covers the joined text, so a 40
    // that ends up between two separate quote pieces is found too.
    for (int i = 0; i < 3000; ++i) {
        std::string message;
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k)
            message += pieces[random() % pieces.size()];
        // A well-formed completion of slot 1 pays; everything else must not.
        if (message.find("\"40\"") != std::string::npos) continue;
        ads.sdk.Send(methods[random() % 4], message);
    }
    EXPECT_EQ(rewards, 0);
}

TEST(AdBridge, AnswersOnlyMessagesForSdkManager) {
    AdManagerFixture ads(kPlacements);
    int rewards = 0;
    AdManager::ShowAD("video", [&] { ++rewards; });
    // The message itself would pay; the object name it is sent to is what makes the bridge ignore
    // it. The SDK addresses objects by name, so the bridge's node must keep the name checked
    // below.
    ads.sdk.Send("onAdComplete", R"({"type":"40","param":"1","msg":""})", "GameManager");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads.manager->Bridge()->GetNode().name, "SDKManager");
}

}  // namespace
}  // namespace eh::test

namespace eh::test {
namespace {

TEST(AdManagerInstance, ASecondManagerDestroysItselfAndTheFirstStaysInCharge) {
    AdManagerFixture ads(kPlacements);
    Node* second = ads.scene.CreateNode("SecondAdManager");
    // Kept inactive while its fields are set, so the component starts with them filled in when the
    // node is activated.
    second->SetActive(false);
    auto* other = second->AddComponent<AdManager>();
    other->channel = KVXType::Channel::OPPO;
    other->placements = &ads.placements;
    other->sdk = &ads.sdk;
    second->SetActive(true);
    // Lets a frame pass, so that the second manager's node is gone from the scene before the
    // lookup.
    ads.Advance(0.1f);
    EXPECT_EQ(AdManager::Instance, ads.manager);
    EXPECT_EQ(ads.scene.FindNode("SecondAdManager"), nullptr);
    // The bridge must also still be the first manager's, or callbacks would go to one that holds
    // no requests.
    EXPECT_EQ(KVXBridge::instance, ads.manager->Bridge());
    EXPECT_EQ(ads.sdk.Count("initRewardVideo"), 1);  // the units were initialised once
}

}  // namespace
}  // namespace eh::test
