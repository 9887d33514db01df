/*
 * Plays the part of a channel's SDK inside the scene. Call logs each request and acts on it at
 * once, but the answers go through Send into an outbox that Update empties on a later frame. A
 * unit must be initialised before its slot can show a full-screen advert, and showing_ holds at
 * most one such advert at a time. Step runs that advert's clock, completes a rewarded video and,
 * when nobody is there to tap, closes it.
 */
#include "game/ads/DesktopChannelSdk.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "game/ads/CallBackInfo.h"
#include "game/ads/KVXBridge.h"

namespace eh {

namespace {

// Texts are quoted and numbers are not, so slot 2 reads as showRewardVideo(2) and the text "2"
// would read as showRewardVideo("2").
std::string Describe(const std::string& method, const std::vector<ChannelSdk::Argument>& arguments) {
    std::string text = method + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ", ";
        if (const auto* s = std::get_if<std::string>(&arguments[i]))
            text += "\"" + *s + "\"";
        else
            text += std::to_string(std::get<std::int32_t>(arguments[i]));
    }
    return text + ")";
}

// The callback type code a unit's init method stands for; empty for kinds without one.
std::string CodeOfInit(const std::string& method) {
    if (method == "initInterstitialAd") return CallBackInfo::Interstitial;
    if (method == "initRewardVideo") return CallBackInfo::RewardVideo;
    if (method == "initNativeBanner") return CallBackInfo::NativeBanner;
    if (method == "initNativeInterstitialAd") return CallBackInfo::NativeInterstitial;
    if (method == "initNativePatch") return CallBackInfo::NativePatch;
    return "";
}

// Gives -1 for an argument that is missing or is a text, so callers need no check of their own.
int SlotOf(const std::vector<ChannelSdk::Argument>& arguments, std::size_t index) {
    if (index >= arguments.size()) return -1;
    const auto* slot = std::get_if<std::int32_t>(&arguments[index]);
    return slot ? *slot : -1;
}

}  // namespace

const char* DesktopChannelSdk::CodeOf(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return CallBackInfo::Interstitial;
        case Kind::RewardVideo:
            return CallBackInfo::RewardVideo;
        case Kind::NativeInterstitial:
            return CallBackInfo::NativeInterstitial;
    }
    return "";
}

// Only queues the message. The order of the calls to Send is the order of delivery.
void DesktopChannelSdk::Send(const std::string& method, const std::string& type, int slot,
                             const std::string& msg) {
    outbox_.push_back({method, CallBackInfo{type, std::to_string(slot), msg}.ToJson()});
}

void DesktopChannelSdk::Call(const std::string& method, const std::vector<Argument>& arguments) {
    calls_.push_back(Describe(method, arguments));
    Log::Info("simulated advertising SDK: " + calls_.back());
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. Init calls carry the slot as their third argument, the other calls as their first.
    if (method.rfind("init", 0) == 0) {
        const int slot = SlotOf(arguments, 2);
        units_[slot] = method;
        const std::string code = CodeOfInit(method);
        // A unit whose kind has no code is still registered above, but no onAdReady is sent for
        // it.
        if (!code.empty()) Send("onAdReady", code, slot, "ready");
        return;
    }
    const int slot = SlotOf(arguments, 0);
    if (method == "showInterstitialAd") return Open(Kind::Interstitial, slot);
    if (method == "showRewardVideo") return Open(Kind::RewardVideo, slot);
    if (method == "showNativeInterstitialAd") return Open(Kind::NativeInterstitial, slot);
    // Both banner kinds share one flag, so either close call hides either banner. Only the native
    // kind reports that it was shown.
    if (method == "showBanner" || method == "showNativeBanner") {
        bannerShown_ = true;
        if (method == "showNativeBanner") Send("onAdShow", CallBackInfo::NativeBanner, slot, "shown");
    } else if (method == "closeBanner" || method == "closeNativeBanner") {
        bannerShown_ = false;
    } else if (method == "showNativePatch") {
        patchShown_ = true;
        Send("onAdShow", CallBackInfo::NativePatch, slot, "shown");
    } else if (method == "closeNativePatch") {
        patchShown_ = false;
    } else if (method == "closeNativeInterstitialAd") {
        // An advert of another kind stays on screen.
        if (showing_ && showing_->kind == Kind::NativeInterstitial) CloseAdvert();
    } else if (method == "showToast") {
        if (const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]))
            lastToast_ = *text;
    }
}

// Either puts the advert on screen or queues a failure; with never_load it does neither, whatever
// the slot.
void DesktopChannelSdk::Open(Kind kind, int slot) {
    const char* code = CodeOf(kind);
    if (outcome == SimulatedAdOutcome::never_load) return;  // nothing ever comes back
    if (outcome == SimulatedAdOutcome::fail || showing_ || !units_.count(slot)) {
        // An advert already on screen is named as the reason even when the slot is unknown or
        // every advert is set to fail.
        Send("onAdFailed", code, slot, showing_ ? "another advert is on screen" : "no fill");
        return;
    }
    Showing show;
    show.kind = kind;
    show.slot = slot;
    // The countdown is fixed when the advert opens, so later changes to the settings leave it
    // alone.
    show.countdown = kind == Kind::RewardVideo ? settings.rewardSeconds : settings.interstitialSeconds;
    showing_ = show;
    ++advertsShown_;
    Send("onAdShow", code, slot, "shown");
}

// Works from a copy, because the message needs the kind and slot after showing_ has been cleared.
// Calling it with nothing on screen does nothing.
void DesktopChannelSdk::CloseAdvert() {
    if (!showing_) return;
    const Showing closed = *showing_;
    showing_.reset();
    Send("onAdClose", CodeOf(closed.kind), closed.slot, closed.completed ? "closed" : "closed early");
}

void DesktopChannelSdk::Awake() {
    Instance = this;
}

void DesktopChannelSdk::OnDestroy() {
    receiver_ = {};
    // Leaves the pointer alone if another instance has taken it over since.
    if (Instance == this) Instance = nullptr;
}

void DesktopChannelSdk::Update() {
    // Messages sent during the last frame arrive now, never inside the call that caused them.
    Deliver();
    // Runs after Deliver, so what it sends waits for the next frame. Unscaled time keeps the
    // countdown running while the game's own time is slowed or stopped.
    Step(Time::unscaledDeltaTime);
}

void DesktopChannelSdk::Step(float dt) {
    if (!showing_) return;
    showing_->elapsed += dt;
    // The completed flag makes the completion message go out once, although elapsed stays past the
    // countdown on later frames.
    if (showing_->kind == Kind::RewardVideo && !showing_->completed &&
        outcome != SimulatedAdOutcome::close_early && showing_->elapsed >= showing_->countdown) {
        showing_->completed = true;
        Send("onAdComplete", CallBackInfo::RewardVideo, showing_->slot, "completed");
    }
    if (!closesByItself) return;
    // With the default 5 second video, close_early closes at 2.5 seconds, before it could
    // complete. Otherwise it completes at 5 and closes at 6. A countdown of 8 would close at 8,
    // and the completion is still queued ahead of the close.
    const float closeAt = outcome == SimulatedAdOutcome::close_early
                              ? showing_->countdown * 0.5f
                              : std::max(showing_->countdown, settings.headlessCloseSeconds);
    if (showing_->elapsed >= closeAt) CloseAdvert();
}

void DesktopChannelSdk::Deliver() {
    if (outbox_.empty()) return;
    std::vector<Message> messages;
    // The receiver may call back into the SDK and queue new messages. Swapping first keeps them
    // out of the list being walked, and they go out on the next frame. Without a receiver the
    // swapped messages are dropped.
    messages.swap(outbox_);
    for (const Message& message : messages)
        if (receiver_) receiver_(KVXBridge::NodeName, message.method, message.json);
}

}  // namespace eh
