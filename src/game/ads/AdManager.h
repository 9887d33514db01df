#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/ads/AdData.h"
#include "game/ads/KVXShowAD.h"

namespace eh {

class ChannelSdk;
class KVXBridge;
class PlayerStorage;
struct AdPlacements;
struct LegalLinks;

// The one entry point for advertising requests: ShowAD(key, callBack). The channel's placement
// data says what each key shows and how often (intervals, cool-downs, a swallowed first request,
// delays, self-repeats); the request then goes through the bridge to the channel's SDK, and the
// SDK's callbacks run what the game attached: the reward of a completed video, the follow-up of a
// closed interstitial. The channel NONE shows nothing and runs the callback at once.
class AdManager : public Component {
public:
    using Callback = std::function<void()>;

    static inline AdManager* Instance = nullptr;
    // Raised with the placement key of every request, before it is served.
    static inline Event<const std::string&> ADRequestedAction;

    // Set before the node wakes.
    KVXType::Channel channel = KVXType::Channel::NONE;
    const AdPlacements* placements = nullptr;
    ChannelSdk* sdk = nullptr;  // the native side behind the bridge
    PlayerStorage* playerStorageSO = nullptr;
    const LegalLinks* legalLinks = nullptr;  // for the consent tools

    std::vector<KVXShowAD> showAdList;
    std::vector<AdData> adParam;
    std::map<std::string, KVXShowAD> adParamPool;
    std::map<std::string, int> intervalPool;
    std::map<std::string, float> CDTimePool;
    std::map<std::string, float> adRefreshPool;
    std::map<int, Callback> rewardCompleteDict;
    std::map<int, Callback> interstitialCloseDict;
    std::map<int, Callback> interstitialClosePauseDict;
    std::map<int, Callback> nativeInterstitialCloseDict;
    std::map<int, Callback> nativeInterstitialClosePauseDict;

    bool isRefresh = false;
    float setBannerIntervalTime = 0.0f;
    float timer = 0.0f;
    std::string bannerParam;  // the key of the placement the banner refresh requests
    std::pair<std::string, bool> ShowBannerAble{"", false};
    std::vector<KVXShowAD> sceneBanners;

    bool isPause = false;
    bool kvxTools = true;
    bool isLog = true;
    bool isTest = false;
    bool isSceneRefresh = false;

    // What this run asked for and got, for the run report.
    std::map<std::string, int> requestCounts;
    int rewardsPaid = 0;
    int interstitialsClosed = 0;

    KVXBridge* Bridge() const { return bridge_; }

    static void ShowAD(const std::string& key, Callback callBack = {});
    static void ShowToast(const std::string& message);

    void ShowAdData(const std::string& key, Callback callBack);
    // A scene (here: a world) finished loading.
    void OnSceneLoaded(const std::string& sceneName);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateBridge();
    void CreateTools();
    void InitUnits();
    void InitUnit(const AdData& unit);
    void InitPlacements();
    KVXShowAD* FindPlacement(const std::string& key);
    void RequestAfterDelay(const std::string& key, Callback callBack);
    Routine DelayedRequest(std::string key, float seconds, Callback callBack);
    void RequestAd(KVXShowAD* placement, int param, Callback callBack);
    Callback PauseGame();
    void ShowByType(const KVXShowAD& placement, int param, Callback callBack, Callback resume);

    void RewardComplete(const std::string& param);
    void InterstitialClose(const std::string& param);
    void NativeInterstitialClose(const std::string& param);

    void StepCoolDowns(float dt);
    void StepSelfRepeats(float dt);
    void StepBannerRefresh(float dt);

    void LogLine(const std::string& message) const;

    KVXBridge* bridge_ = nullptr;
};

}  // namespace eh
