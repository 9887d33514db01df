/*
 * Carries advert requests from the game to the native SDK and brings its answers back as
 * callbacks. The advert methods funnel through CallInit or CallWithSlot, which drop the call while
 * no activity is set. Answers enter through the receiver that SetActivity installs, pass
 * ReceiveMessage, which picks a handler by name, and are parsed by Read before the handler acts on
 * them. Close and failure answers share ForwardClose, while isRequestReward follows a rewarded
 * video from its request to its completion. Awake must run before the first answer, since the
 * receiver delivers only to the current instance.
 */
#include "game/ads/KVXBridge.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/ads/CallBackInfo.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {
constexpr std::size_t kLoggedMessageLength = 120;

// Keeps a long text from flooding the log: 300 characters become the first 120 followed by "...
// (300 characters)", while a text of exactly 120 is returned whole.
std::string Shortened(const std::string& text) {
    if (text.size() <= kLoggedMessageLength) return text;
    return text.substr(0, kLoggedMessageLength) + "... (" + std::to_string(text.size()) + " characters)";
}
}  // namespace

void KVXBridge::Awake() {
    // A second bridge removes its own node and leaves the first in place. It must return before
    // the lines below, or it would take over the name and the instance.
    if (instance && instance != this) {
        GetScene().Destroy(&GetNode());
        return;
    }
    // ReceiveMessage compares the addressed object with this same constant, so the node's name and
    // the check have to stay equal.
    GetNode().name = NodeName;
    instance = this;
}

// The native side may already be gone when the scene is torn down, so it is not called here; a
// message it still sends finds no bridge and is dropped.
void KVXBridge::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here and must not clear the instance that
    // belongs to the surviving bridge.
    if (instance != this) return;
    activity_ = nullptr;
    instance = nullptr;
}

void KVXBridge::SetActivity(ChannelSdk* activity) {
    // The previous activity is called here, so it must still be alive when it is replaced. Its
    // receiver is emptied first so that it can no longer deliver to this bridge. Passing null only
    // detaches.
    if (activity_) activity_->SetMessageReceiver({});
    activity_ = activity;
    if (!activity_) return;
    activity_->SetMessageReceiver(
        [this](const std::string& object, const std::string& method, const std::string& message) {
            // The receiver can outlive the bridge because OnDestroy does not remove it. The test
            // compares only the static instance with the captured pointer value, so nothing of a
            // destroyed bridge is touched.
            if (instance == this) ReceiveMessage(object, method, message);
        });
}

void KVXBridge::LogLine(const std::string& message) const {
    if (isLog) Log::Info("kvx:::" + message);
}

// The arguments are passed by position, so the order adId, openId, param, limit is part of the
// contract with the native method. The method name is not checked here; a misspelt one would still
// compile.
void KVXBridge::CallInit(const char* method, const std::string& adId, const std::string& openId, int param,
                         int limit) {
    if (activity_)
        activity_->Call(method,
                        {adId, openId, static_cast<std::int32_t>(param), static_cast<std::int32_t>(limit)});
}

void KVXBridge::CallWithSlot(const char* method, int param) {
    if (activity_) activity_->Call(method, {static_cast<std::int32_t>(param)});
}

void KVXBridge::InitBanner(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initBanner", adId, openId, param, limit);
}
void KVXBridge::InitInterstitialAd(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initInterstitialAd", adId, openId, param, limit);
}
void KVXBridge::InitRewardVideo(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initRewardVideo", adId, openId, param, limit);
}
void KVXBridge::InitNativeBanner(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initNativeBanner", adId, openId, param, limit);
}
void KVXBridge::InitNativePatch(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initNativePatch", adId, openId, param, limit);
}
void KVXBridge::InitNativeInterstitialAd(const std::string& adId, const std::string& openId, int param,
                                         int limit) {
    CallInit("initNativeInterstitialAd", adId, openId, param, limit);
}
void KVXBridge::InitSpecAd(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initSpecAd", adId, openId, param, limit);
}
void KVXBridge::InitFullVideo(const std::string& adId, const std::string& openId, int param, int limit) {
    CallInit("initFullVideo", adId, openId, param, limit);
}

void KVXBridge::ShowBanner(int param) {
    CallWithSlot("showBanner", param);
}
void KVXBridge::CloseBanner(int param) {
    CallWithSlot("closeBanner", param);
}
void KVXBridge::ShowInterstitialAd(int param) {
    CallWithSlot("showInterstitialAd", param);
}
void KVXBridge::ShowRewardVideo(int param) {
    // Set before the call, so that a failure reported while the call is still running already
    // finds the request pending and shows its toast. It is set even when there is no activity to
    // receive the call.
    isRequestReward = true;
    CallWithSlot("showRewardVideo", param);
}
void KVXBridge::ShowNativeBanner(int param) {
    CallWithSlot("showNativeBanner", param);
}
void KVXBridge::CloseNativeBanner(int param) {
    CallWithSlot("closeNativeBanner", param);
}
void KVXBridge::ShowNativePatch(int param) {
    CallWithSlot("showNativePatch", param);
}
void KVXBridge::CloseNativePatch(int param) {
    CallWithSlot("closeNativePatch", param);
}
void KVXBridge::ShowNativeInterstitialAd(int param) {
    CallWithSlot("showNativeInterstitialAd", param);
}
void KVXBridge::CloseNativeInterstitialAd(int param) {
    CallWithSlot("closeNativeInterstitialAd", param);
}
void KVXBridge::ShowSpecAd(int param) {
    CallWithSlot("showSpecAd", param);
}
void KVXBridge::ShowFullVideo(int param) {
    CallWithSlot("showFullVideo", param);
}

void KVXBridge::OnQuitGame() {
    // The player is saved before the native side hears of the quit, so the save does not depend on
    // what that call does to the process. It also happens when no activity is set.
    if (playerStorageSO) playerStorageSO->SavePlayer();
    if (activity_) activity_->Call("onQuitGame", {});
}

void KVXBridge::ShowToast(const std::string& message) {
    if (activity_) activity_->Call("showToast", {message});
}

void KVXBridge::ReceiveMessage(const std::string& object, const std::string& method,
                               const std::string& message) {
    if (object != NodeName) {
        LogLine("ignored a message for " + Shortened(object));
        return;
    }
    // Names are matched exactly, including case. A new SDK callback needs a line here, or it ends
    // in the log line below as unknown.
    if (method == "onAdReady") return onAdReady(message);
    if (method == "onAdShow") return onAdShow(message);
    if (method == "onAdClick") return onAdClick(message);
    if (method == "onAdClose") return onAdClose(message);
    if (method == "onAdFailed") return onAdFailed(message);
    if (method == "onAdComplete") return onAdComplete(message);
    LogLine("ignored the unknown callback " + Shortened(method));
}

namespace {
// The callback's info, or nullopt after logging why it was dropped.
std::optional<CallBackInfo> Read(const char* callback, const std::string& message, bool isLog) {
    std::string error;
    // Parse fills the error text when it yields nothing; that text is used only for the warning.
    // With logging off, the message is dropped silently, but it is still dropped.
    auto info = CallBackInfo::Parse(message, error);
    if (!info && isLog)
        Log::Warning(std::string("kvx:::ignored ") + callback + ": " + error + ": " + Shortened(message));
    // The slot is checked once here for all six handlers, so the param they log or hand to a
    // callback has already been accepted as a slot number, though it travels on as text.
    if (info && !info->Slot()) {
        if (isLog)
            Log::Warning(std::string("kvx:::ignored ") + callback +
                         ": the slot is not a number: " + Shortened(message));
        return std::nullopt;
    }
    return info;
}
}  // namespace

void KVXBridge::onAdReady(const std::string& message) {
    if (auto info = Read("onAdReady", message, isLog)) LogLine("onAdReady " + info->type + " " + info->param);
}

void KVXBridge::onAdShow(const std::string& message) {
    if (auto info = Read("onAdShow", message, isLog)) LogLine("onAdShow " + info->type + " " + info->param);
}

void KVXBridge::onAdClick(const std::string& message) {
    if (auto info = Read("onAdClick", message, isLog)) LogLine("onAdClick " + info->type + " " + info->param);
}

// The result says whether the type is known, not whether anything ran: a known type with an empty
// callback still returns true, so the caller does not log it as unknown.
bool KVXBridge::ForwardClose(const std::string& type, const std::string& param) {
    // Points at the member instead of copying the std::function, which leaves a single place below
    // to test it for emptiness and run it.
    const SlotCallback* callback = nullptr;
    if (type == CallBackInfo::NativeBanner)
        callback = &NativeBannerCloseCallBack;
    else if (type == CallBackInfo::NativePatch)
        callback = &NativePatchCloseCallBack;
    else if (type == CallBackInfo::NativeInterstitial)
        callback = &NativeInterstitialCloseCallBack;
    else if (type == CallBackInfo::Interstitial)
        callback = &InterstitialCloseCallBack;
    else
        return false;
    if (*callback) (*callback)(param);
    return true;
}

void KVXBridge::onAdClose(const std::string& message) {
    auto info = Read("onAdClose", message, isLog);
    if (!info) return;
    LogLine("onAdClose " + info->type + " " + info->param);
    if (info->type == CallBackInfo::RewardVideo) return;  // closed, complete or not: nothing to do
    // A rewarded video has already returned above; if it reached this call, it would be reported
    // as an unknown type.
    if (!ForwardClose(info->type, info->param))
        LogLine("ignored onAdClose of the unknown type " + Shortened(info->type));
}

void KVXBridge::onAdFailed(const std::string& message) {
    auto info = Read("onAdFailed", message, isLog);
    if (!info) return;
    LogLine("onAdFailed " + info->type + " " + info->param + " " + Shortened(info->msg));
    if (info->type == CallBackInfo::RewardVideo) {
        // Without a pending request the player is not waiting for a video, so the failure is
        // logged but shows no toast. RewardCompleteCallBack is not run for a failure, so no
        // completion is signalled.
        if (!isRequestReward) return;
        const bool english = DeviceServices::Current().SystemLanguage() == "English";
        ShowToast(english ? "Advertisement request failed" : "广告加载失败");
        return;
    }
    // A failed advert runs the same callback as a closed one, so game code waiting for the close
    // continues. The listener gets only the param and cannot tell the two cases apart.
    if (!ForwardClose(info->type, info->param))
        LogLine("ignored onAdFailed of the unknown type " + Shortened(info->type));
}

void KVXBridge::onAdComplete(const std::string& message) {
    auto info = Read("onAdComplete", message, isLog);
    if (!info) return;
    LogLine("onAdComplete " + info->type + " " + info->param);
    if (info->type != CallBackInfo::RewardVideo) return;
    // Cleared before the callback runs: if the callback asks for another rewarded video,
    // ShowRewardVideo sets the flag again and that request stays pending.
    isRequestReward = false;
    if (RewardCompleteCallBack) RewardCompleteCallBack(info->param);
}

}  // namespace eh
