#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/ChannelSdk.h"
#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_SIMULATED_AD_OUTCOME(X) X(complete, 0) X(close_early, 1) X(fail, 2) X(never_load, 3)
EH_DEFINE_ENUM(SimulatedAdOutcome, EH_SIMULATED_AD_OUTCOME)
// clang-format on

// The desktop stand-in for a channel's native advertising SDK. It answers the same calls with the
// same callbacks and CallBackInfo JSON, always a frame or more later. Interstitials and rewarded
// videos show a full-screen advert with a countdown and a close button (AdvertOverlay draws it); a
// rewarded video completes when its countdown runs out, and closing it before that forfeits the
// reward. Without a window nobody taps: the advert closes by itself after a while. It can be told
// to fail every advert, to close every advert early or to never load one.
class DesktopChannelSdk : public Component, public ChannelSdk {
public:
    enum class Kind { Interstitial, RewardVideo, NativeInterstitial };

    struct Showing {
        Kind kind = Kind::Interstitial;
        int slot = 0;
        float elapsed = 0.0f;  // real seconds on screen
        float countdown = 0.0f;
        bool completed = false;  // a rewarded video that ran to its end
        float SecondsLeft() const { return countdown > elapsed ? countdown - elapsed : 0.0f; }
    };

    // The simulated SDK in the scene, if any (the advert overlay draws what it shows).
    static inline DesktopChannelSdk* Instance = nullptr;

    SimulatedSdkSettings settings;
    SimulatedAdOutcome outcome = SimulatedAdOutcome::complete;
    bool closesByItself = true;  // no player to tap the close button

    void Call(const std::string& method, const std::vector<Argument>& arguments) override;
    void SetMessageReceiver(MessageReceiver receiver) override { receiver_ = std::move(receiver); }

    // The advert on screen, if any.
    const std::optional<Showing>& Current() const { return showing_; }
    // The close button: closes the advert on screen; a rewarded video not yet complete pays nothing.
    void CloseAdvert();
    bool BannerShown() const { return bannerShown_; }
    bool PatchShown() const { return patchShown_; }
    const std::string& LastToast() const { return lastToast_; }
    // Every call received, as "method(arg, ...)", for tests and the run report.
    const std::vector<std::string>& Calls() const { return calls_; }
    int AdvertsShown() const { return advertsShown_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static const char* CodeOf(Kind kind);

private:
    struct Message {
        std::string method;
        std::string json;
    };
    void Send(const std::string& method, const std::string& type, int slot, const std::string& msg);
    void Open(Kind kind, int slot);
    void Deliver();
    void Step(float dt);

    MessageReceiver receiver_;
    std::vector<Message> outbox_;
    std::optional<Showing> showing_;
    std::map<int, std::string> units_;  // slot -> the init method that made it
    std::vector<std::string> calls_;
    std::string lastToast_;
    bool bannerShown_ = false;
    bool patchShown_ = false;
    int advertsShown_ = 0;
};

}  // namespace eh
