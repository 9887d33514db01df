#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/ChannelSdk.h"
#include "game/ads/KVXBridge.h"
#include "game/core/AssetWiring.h"

namespace eh::test {

// A native side that only records what it is asked, and lets a test send its callbacks.
class RecordingSdk : public ChannelSdk {
public:
    struct Entry {
        std::string method;
        std::vector<Argument> arguments;
    };
    std::vector<Entry> calls;

    void Call(const std::string& method, const std::vector<Argument>& arguments) override {
        calls.push_back({method, arguments});
    }
    void SetMessageReceiver(MessageReceiver receiver) override { receiver_ = std::move(receiver); }

    void Send(const std::string& method, const std::string& json, const std::string& object = "SDKManager") {
        if (receiver_) receiver_(object, method, json);
    }
    void Send(const std::string& method, const std::string& type, int slot) {
        Send(method, "{\"type\":\"" + type + "\",\"param\":\"" + std::to_string(slot) + "\",\"msg\":\"\"}");
    }
    int Count(const std::string& method) const {
        int n = 0;
        for (const Entry& entry : calls)
            n += entry.method == method;
        return n;
    }

private:
    MessageReceiver receiver_;
};

// Placements of one channel (OPPO) from the JSON text of its "req" list; the units cover slots 1-3
// (1 rewarded, 2 interstitial, 3 native interstitial).
inline AdPlacements PlacementsWith(const std::string& reqJson, const std::string& managerJson = "{}") {
    const std::string text = R"({"manager": )" + managerJson + R"(, "channels": {"OPPO": {"init": [
        {"adType": "initRewardVideo", "param": 1, "adId": "r1"},
        {"adType": "initInterstitialAd", "param": 2, "adId": "i2"},
        {"adType": "initNativeInterstitialAd", "param": 3, "style": "7", "adId": "n3"}],
        "req": )" + reqJson + "}}}";
    return AdPlacements::FromData(DataNode::Parse(text, "ad_placements.json"));
}

// An ad manager of the OPPO channel with a recording SDK, in a scene of its own.
class AdManagerFixture {
public:
    explicit AdManagerFixture(const std::string& reqJson, const std::string& managerJson = "{}",
                              KVXType::Channel channel = KVXType::Channel::OPPO)
        : placements(PlacementsWith(reqJson, managerJson)) {
        Time::Reset();
        Log::SetEchoToStderr(false);
        Node* node = scene.CreateNode("AdManager");
        node->SetActive(false);
        manager = node->AddComponent<AdManager>();
        manager->channel = channel;
        manager->placements = &placements;
        manager->sdk = &sdk;
        node->SetActive(true);
    }
    ~AdManagerFixture() {
        scene_.reset();
        Time::Reset();
        Log::SetEchoToStderr(true);
    }
    AdManagerFixture(const AdManagerFixture&) = delete;
    AdManagerFixture& operator=(const AdManagerFixture&) = delete;

    // Real and game time move together (the time scale is 1 unless an advert pauses).
    void Advance(float seconds, float step = 0.1f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step)
            scene.Tick(step);
    }

    std::unique_ptr<Scene> scene_ = std::make_unique<Scene>();
    Scene& scene = *scene_;
    AdPlacements placements;
    RecordingSdk sdk;
    AdManager* manager = nullptr;
};

}  // namespace eh::test
