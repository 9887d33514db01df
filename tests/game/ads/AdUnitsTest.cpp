/*
 * Checks how placement data becomes unit initialisations and how faulty data is reported. The
 * first tests parse a small JSON text, hand it to an ad manager on an inactive node and read the
 * recorded SDK calls after activation. The data tests need no scene: they expect loading to throw
 * a DataError that points at the faulty entry, and check that the authored file offers the keys
 * listed here on every channel but NONE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestSupport.h"
#include "engine/storage/DataNode.h"

namespace eh::test {
namespace {

// Pairs a kind in the data with the SDK method it must reach and the unit id that method must
// receive.
struct UnitCase {
    const char* adType;
    const char* method;
    const char* unitId;  // from style "S" and adId "ID"
};

// The kind does not simply repeat as the method: the two template kinds share the methods of the
// plain native ones and differ by the "templet_" prefix, and initIcon goes to initSpecAd. Only the
// three kinds with a "Native..." prefix put the style into the id.
const std::vector<UnitCase> kUnits = {
    {"initBanner", "initBanner", "ID"},
    {"initInterstitialAd", "initInterstitialAd", "ID"},
    {"initNativeBanner", "initNativeBanner", "NativeBannerS_ID"},
    {"initNativeInterstitialAd", "initNativeInterstitialAd", "NativeStyleS_ID"},
    {"initRewardVideo", "initRewardVideo", "ID"},
    {"initNativePatch", "initNativePatch", "NativePatchS_ID"},
    {"initNativeInterstitialTemplate", "initNativeInterstitialAd", "templet_ID"},
    {"initNativeBannerTemplate", "initNativeBanner", "templet_ID"},
    {"initIcon", "initSpecAd", "ID"},
};

TEST(AdUnits, AreInitialisedByKindWithTheirIdsSlotAndLimit) {
    for (const UnitCase& c : kUnits) {
        SCOPED_TRACE(c.adType);
        // Every kind gets the same entry, style included, so a kind that ignores the style is
        // checked as well.
        const std::string text = std::string(R"({"channels": {"VIVO": {"init": [{"adType": ")") + c.adType +
                                 R"(", "openId": "app", "param": 4, "limit": 2, "style": "S", "adId": "ID"}],
                                 "req": []}}})";
        const AdPlacements placements = AdPlacements::FromData(DataNode::Parse(text, "ad_placements.json"));
        RecordingSdk sdk;  // outlives the scene, as the native side does
        Scene scene;
        Node* node = scene.CreateNode("AdManager");
        // The manager initialises its units on activation, so the node stays inactive until
        // channel, placements and SDK are set.
        node->SetActive(false);
        auto* manager = node->AddComponent<AdManager>();
        manager->channel = KVXType::Channel::VIVO;
        manager->placements = &placements;
        manager->sdk = &sdk;
        // Has to exist before the activation below, which writes the channel line.
        LogCapture log;
        node->SetActive(true);
        EXPECT_TRUE(log.Contains("kvx:::current channel:VIVO"));
        // Stops the test on a wrong count, because the checks below read the first call.
        ASSERT_EQ(sdk.calls.size(), 1u);
        EXPECT_EQ(sdk.calls[0].method, c.method);
        // Argument order is unit id, openId, slot, limit. For initNativeBanner this gives
        // "NativeBannerS_ID", "app", 4, 2.
        const std::vector<ChannelSdk::Argument> expected = {std::string(c.unitId), std::string("app"), 4, 2};
        EXPECT_EQ(sdk.calls[0].arguments, expected);
    }
}

// A missing adId is accepted by the loader and only logged by the manager; the call to the SDK is
// still made.
TEST(AdUnits, WithoutAnIdAreLoggedAndStillInitialised) {
    const AdPlacements placements = AdPlacements::FromData(DataNode::Parse(
        R"({"channels": {"OPPO": {"init": [{"adType": "initRewardVideo", "param": 1}], "req": []}}})",
        "a.json"));
    RecordingSdk sdk;
    Scene scene;
    Node* node = scene.CreateNode("AdManager");
    node->SetActive(false);
    auto* manager = node->AddComponent<AdManager>();
    manager->channel = KVXType::Channel::OPPO;
    manager->placements = &placements;
    manager->sdk = &sdk;
    LogCapture log;
    node->SetActive(true);
    EXPECT_TRUE(log.Contains("kvx:::error adid is null"));
    EXPECT_EQ(sdk.Count("initRewardVideo"), 1);
}

// The path names the entry from the root of the document, with list positions counted from 0. The
// problem is a part of the message, so its wording can change around that part.
struct BrokenCase {
    const char* json;
    const char* path;
    const char* problem;
};

// Where two entries conflict, the path points at the later one: the repeated key "b" is reported
// at req/1. A misspelt field such as "CDTme" is a fault of its own and is not skipped. A rule that
// lacks its partner is reported at the rule, so isRefresh without a banner key is found at
// /manager/isRefresh.
const std::vector<BrokenCase> kBroken = {
    {R"({"channels": {"OPPA": {"init": [], "req": []}}})", "/channels/OPPA", "unknown channel"},
    {R"({"channels": {"NONE": {"init": [], "req": []}}})", "/channels/NONE", "NONE"},
    {R"({"channels": {"OPPO": {"init": [{"adType": "initRewardVide", "param": 1}], "req": []}}})",
     "/channels/OPPO/init/0/adType", "initRewardVide"},
    {R"({"channels": {"OPPO": {"init": [], "req": [{"key": "v", "showAdType": "showRewardVideo", "param": 1}]}}})",
     "/channels/OPPO/req/0/param", "no ad unit"},
    {R"({"channels": {"OPPO": {"init": [], "req": [{"key": "b", "showAdType": "showBanner", "isPause": true}]}}})",
     "/channels/OPPO/req/0/isPause", "only interstitial"},
    {R"({"channels": {"OPPO": {"init": [], "req": [{"key": "b", "showAdType": "showBanner"},
                                                     {"key": "b", "showAdType": "closeBanner"}]}}})",
     "/channels/OPPO/req/1/key", "twice"},
    {R"({"channels": {"OPPO": {"init": [], "req": [{"key": "b", "showAdType": "showBanner", "CDTme": 3}]}}})",
     "/channels/OPPO/req/0/CDTme", "CDTme"},
    {R"({"channels": {"OPPO": {"init": [], "req": [{"key": "b", "showAdType": "showBanner", "isRemoveKey": true,
                                                      "removeKey": "gone"}]}}})",
     "/channels/OPPO/req/0/removeKey", "gone"},
    {R"({"channels": {"OPPO": {"init": [], "req": [{"key": "b", "showAdType": "showBanner", "CDTime": -1}]}}})",
     "/channels/OPPO/req/0/CDTime", ""},
    {R"({"manager": {"isRefresh": true, "setBannerIntervalTime": 30}, "channels": {}})", "/manager/isRefresh",
     "bannerKey"},
};

TEST(AdPlacementData, FaultsNameTheFilePathAndProblem) {
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.json);
        try {
            AdPlacements::FromData(DataNode::Parse(c.json, "ad_placements.json"));
            // Reached only when loading did not throw. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "ad_placements.json");
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.Problem();
        }
    }
}

TEST(AdPlacementData, TheAuthoredFileHasEveryKeyTheGameAsksFor) {
    // Loading applies the same checks as the broken cases above, so a fault in the authored file
    // fails the test here, before any key is looked up.
    const AdPlacements placements =
        AdPlacements::FromData(DataNode::LoadFile(std::string(EH_DATA_DIR) + "/config/ad_placements.json"));
    for (KVXType::Channel channel : AllValues<KVXType::Channel>()) {
        // The loader refuses a section for NONE, so there are no placements to look through.
        if (channel == KVXType::Channel::NONE) continue;
        SCOPED_TRACE(std::string(ToString(channel)));
        std::vector<std::string> keys;
        for (const KVXShowAD& placement : placements.Of(channel).req)
            keys.push_back(placement.key);
        // Keys are compared exactly, and a missing one is reported with its channel from the
        // trace. A new key requested by the game has to be added to this list to be covered.
        for (const char* key : {"video", "nat", "nat1", "nat2", "nat3", "cpat", "pat"})
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

}  // namespace
}  // namespace eh::test
