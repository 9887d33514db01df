#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "game/ads/ChannelSdk.h"

namespace eh {

class PlayerStorage;

// The thin bridge to the channel's native advertising SDK: each operation is one call on the SDK
// (the current activity on Android), and the SDK's callbacks come back to this node, named
// "SDKManager" so that the SDK can address it, each with a CallBackInfo JSON. Callbacks that cannot
// be read, or carry codes or slots nobody asked for, are logged and dropped.
class KVXBridge : public Component {
public:
    static constexpr const char* NodeName = "SDKManager";
    static inline KVXBridge* instance = nullptr;

    using SlotCallback = std::function<void(const std::string& param)>;

    PlayerStorage* playerStorageSO = nullptr;  // written before the game is quit
    bool isRequestReward = false;              // a rewarded video was asked for and has not completed
    bool isLog = true;

    SlotCallback RewardCompleteCallBack;
    SlotCallback InterstitialCloseCallBack;
    SlotCallback NativeInterstitialCloseCallBack;
    SlotCallback NativeBannerCloseCallBack;
    SlotCallback NativePatchCloseCallBack;

    // The native side; none: every call is dropped (the channel without adverts).
    void SetActivity(ChannelSdk* activity);
    ChannelSdk* Activity() const { return activity_; }

    void InitBanner(const std::string& adId, const std::string& openId, int param, int limit);
    void InitInterstitialAd(const std::string& adId, const std::string& openId, int param, int limit);
    void InitRewardVideo(const std::string& adId, const std::string& openId, int param, int limit);
    void InitNativeBanner(const std::string& adId, const std::string& openId, int param, int limit);
    void InitNativePatch(const std::string& adId, const std::string& openId, int param, int limit);
    void InitNativeInterstitialAd(const std::string& adId, const std::string& openId, int param, int limit);
    void InitSpecAd(const std::string& adId, const std::string& openId, int param, int limit);
    void InitFullVideo(const std::string& adId, const std::string& openId, int param, int limit);

    void ShowBanner(int param);
    void CloseBanner(int param);
    void ShowInterstitialAd(int param);
    void ShowRewardVideo(int param);
    void ShowNativeBanner(int param);
    void CloseNativeBanner(int param);
    void ShowNativePatch(int param);
    void CloseNativePatch(int param);
    void ShowNativeInterstitialAd(int param);
    void CloseNativeInterstitialAd(int param);
    void ShowSpecAd(int param);
    void ShowFullVideo(int param);
    void OnQuitGame();
    void ShowToast(const std::string& message);

    // A message from the SDK addressed to `object`; only "SDKManager" is answered.
    void ReceiveMessage(const std::string& object, const std::string& method, const std::string& message);

    // The SDK's callbacks, each with the CallBackInfo JSON.
    void onAdReady(const std::string& message);
    void onAdShow(const std::string& message);
    void onAdClick(const std::string& message);
    void onAdClose(const std::string& message);
    void onAdFailed(const std::string& message);
    void onAdComplete(const std::string& message);

    void Awake() override;
    void OnDestroy() override;

private:
    void CallInit(const char* method, const std::string& adId, const std::string& openId, int param,
                  int limit);
    void CallWithSlot(const char* method, int param);
    // Runs the close callback of the type's code; false for a code that has none.
    bool ForwardClose(const std::string& type, const std::string& param);
    void LogLine(const std::string& message) const;

    ChannelSdk* activity_ = nullptr;
};

}  // namespace eh
