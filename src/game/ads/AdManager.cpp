/*
 * Decides when an advert request reaches the native bridge and routes the bridge's answers back to
 * the callers. A request enters at ShowAD, passes the first-request lock and interval count in
 * ShowAdData, may wait in RequestAfterDelay, meets the cool-down in RequestAd and becomes a bridge
 * call in ShowByType, which files callbacks by slot number. Update runs the timers that release
 * cool-downs and repeat requests. Awake must come first, since it sets Instance and builds the
 * bridge.
 */
#include "game/ads/AdManager.h"

#include <cstdio>

#include "engine/device/Log.h"
#include "engine/render/InputState.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/CallBackInfo.h"
#include "game/ads/KVXBridge.h"
#include "game/ads/KVXTools.h"
#include "game/core/GameManagerEvents.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerStorage.h"

namespace eh {

using KVXType::Channel;
using KVXType::InitAdType;
using KVXType::ShowAdType;

namespace {

// Keeps up to seven significant digits and drops trailing zeros, so 2.5 prints as 2.5 and 3.0 as
// 3.
std::string FormatNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// Runs and removes the slot's entry; the entry is taken out first, so a callback that asks again
// for the same slot keeps its new entry. False when the slot had none.
bool RunAndRemove(std::map<int, AdManager::Callback>& dict, int slot) {
    auto it = dict.find(slot);
    if (it == dict.end()) return false;
    AdManager::Callback callback = std::move(it->second);
    dict.erase(it);
    // An entry with an empty callback still returns true, so callers count the close or reward
    // even when nobody asked to be told.
    if (callback) callback();
    return true;
}

}  // namespace

void AdManager::ShowAD(const std::string& key, Callback callBack) {
    // Raised and counted ahead of the gates, so listeners and requestCounts also see requests that
    // are then held back.
    ADRequestedAction.Raise(key);
    if (Instance) ++Instance->requestCounts[key];
    // With no manager or no channel there is no advert to wait for, so the callback runs at once
    // and the caller carries on.
    if (!Instance || Instance->channel == Channel::NONE) {
        if (callBack) callBack();
        return;
    }
    Instance->ShowAdData(key, std::move(callBack));
}

void AdManager::ShowToast(const std::string& message) {
    if (Instance && Instance->bridge_) Instance->bridge_->ShowToast(message);
}

void AdManager::LogLine(const std::string& message) const {
    if (isLog) Log::Info("kvx:::" + message);
}

void AdManager::Awake() {
    // A second manager removes its own node and stops here, before it can build another bridge or
    // initialise the units again.
    if (Instance && Instance != this) {
        GetScene().Destroy(&GetNode());
        return;
    }
    Instance = this;
    // Settings are copied before the bridge and tools are made, because CreateBridge passes isLog
    // on and kvxTools decides whether CreateTools runs. Without placements the fields keep the
    // values they had.
    if (placements) {
        isLog = placements->manager.isLog;
        kvxTools = placements->manager.kvxTools;
        isRefresh = placements->manager.isRefresh;
        setBannerIntervalTime = placements->manager.setBannerIntervalTime;
        bannerParam = placements->manager.bannerKey;
    }
    CreateBridge();
    if (kvxTools) CreateTools();
    InitUnits();
    InitPlacements();
}

// Each world is a scene of its own to the placements: its banner may start when it has loaded.
void AdManager::OnEnable() {
    GameManagerEvents::LevelStartAction.Add(this, [this] {
        const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
        if (record) OnSceneLoaded(std::string(ToString(record->ConcreteWorld)));
    });
}

void AdManager::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
}

void AdManager::OnDestroy() {
    // The check keeps a duplicate that is being destroyed from clearing the manager still in use.
    if (Instance == this) Instance = nullptr;
}

void AdManager::CreateBridge() {
    Node* node = GetScene().CreateNode(KVXBridge::NodeName, &GetNode());
    bridge_ = node->AddComponent<KVXBridge>();
    bridge_->isLog = isLog;
    bridge_->playerStorageSO = playerStorageSO;
    bridge_->RewardCompleteCallBack = [this](const std::string& param) { RewardComplete(param); };
    bridge_->NativeInterstitialCloseCallBack = [this](const std::string& param) {
        NativeInterstitialClose(param);
    };
    // Banner and patch requests file no callback in ShowByType, so their closing has nothing to
    // run here.
    bridge_->NativeBannerCloseCallBack = [](const std::string&) {};
    bridge_->NativePatchCloseCallBack = [](const std::string&) {};
    bridge_->InterstitialCloseCallBack = [this](const std::string& param) { InterstitialClose(param); };
    // The handlers are in place before the SDK is attached, so an early answer finds them set.
    if (channel != Channel::NONE) bridge_->SetActivity(sdk);
}

void AdManager::CreateTools() {
    Node* node = GetScene().CreateNode(KVXTools::NodeName, &GetNode());
    auto* tools = node->AddComponent<KVXTools>();
    if (legalLinks) tools->links = *legalLinks;
}

void AdManager::InitUnits() {
    LogLine("current channel:" + std::string(ToString(channel)));
    if (!placements) return;
    adParam = placements->Of(channel).init;
    for (const AdData& unit : adParam)
        InitUnit(unit);
}

// Picks the bridge call by unit type. Native units carry their layout in the id: style 2 with id
// abc becomes NativeBanner2_abc, NativeStyle2_abc or NativePatch2_abc. The template types share
// the native calls and differ by their templet_ prefix, which leaves the style out.
void AdManager::InitUnit(const AdData& unit) {
    if (unit.adId.empty()) LogLine("error adid is null");
    KVXBridge& b = *bridge_;
    const std::string& id = unit.adId;
    switch (unit.adType) {
        case InitAdType::initBanner:
            b.InitBanner(id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initInterstitialAd:
            b.InitInterstitialAd(id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initNativeBanner:
            b.InitNativeBanner("NativeBanner" + unit.style + "_" + id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initNativeInterstitialAd:
            b.InitNativeInterstitialAd("NativeStyle" + unit.style + "_" + id, unit.openId, unit.param,
                                       unit.limit);
            break;
        case InitAdType::initRewardVideo:
            b.InitRewardVideo(id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initNativePatch:
            b.InitNativePatch("NativePatch" + unit.style + "_" + id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initNativeInterstitialTemplate:
            b.InitNativeInterstitialAd("templet_" + id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initNativeBannerTemplate:
            b.InitNativeBanner("templet_" + id, unit.openId, unit.param, unit.limit);
            break;
        case InitAdType::initIcon:
            b.InitSpecAd(id, unit.openId, unit.param, unit.limit);
            break;
    }
}

void AdManager::InitPlacements() {
    if (!placements) return;
    showAdList = placements->Of(channel).req;
    for (const KVXShowAD& placement : showAdList)
        if (placement.isBannerRefreshForScene) sceneBanners.push_back(placement);
}

// Returns the working copy of a placement, made on first use, or null for an unknown key. Requests
// change flags such as isFirst, isInterval and isCD on this copy, so showAdList keeps its
// configured values. If a key is listed twice, the first entry wins. The pointer stays valid as
// the pool grows, since map insertions don't move elements.
KVXShowAD* AdManager::FindPlacement(const std::string& key) {
    auto pooled = adParamPool.find(key);
    if (pooled != adParamPool.end()) return &pooled->second;
    for (const KVXShowAD& asset : showAdList) {
        if (asset.key != key) continue;
        KVXShowAD& copy = adParamPool[key] = asset;
        copy.key = key;
        return &copy;
    }
    return nullptr;
}

void AdManager::ShowAdData(const std::string& key, Callback callBack) {
    if (key.empty()) {
        LogLine("error!!!!! the key is null");
        return;
    }
    KVXShowAD* placement = FindPlacement(key);
    if (!placement) {
        LogLine("error!!!!! advertisement request fail");
        return;
    }
    // A running repeat timer is left alone, so asking again does not postpone the next repeat.
    if (placement->isRefresh && !adRefreshPool.count(key))
        adRefreshPool[key] = static_cast<float>(placement->refreshTime);

    // The first request for a placement not yet marked isFirst only arms its counters and shows
    // nothing; later requests go on to the checks below.
    if (!placement->isFirst) {
        LogLine("lock for first");
        placement->isFirst = true;
        if (placement->isInterval) {
            LogLine("lock!!! , number of intervals - 1.");
            // The locked request counts as one of those skipped, hence the minus one. With
            // interval 3 the count starts at 2, requests two and three bring it to 0, and the
            // fourth is let through.
            if (!intervalPool.count(key)) intervalPool[key] = placement->interval - 1;
        }
        if (placement->isCD) {
            LogLine("lock!!!，open timekeeper");
            CDTimePool[key] = static_cast<float>(placement->CDTime);
        }
        return;
    }
    if (!placement->isInterval) {
        RequestAfterDelay(key, std::move(callBack));
        return;
    }
    auto count = intervalPool.find(key);
    // A placement configured with isFirst set has no count yet, so its first request goes straight
    // through.
    if (count != intervalPool.end()) {
        if (count->second > 0) {
            LogLine("lock!!! , number of intervals - 1.");
            --count->second;
            return;
        }
        LogLine("unlock!!! , show advertisement.");
        // Makes the interval apply once: later requests for this key take the direct path above.
        if (placement->stopInterval) placement->isInterval = false;
    }
    const int interval = placement->interval;
    RequestAfterDelay(key, std::move(callBack));
    // Starts the next round at the full interval: with 3, the next three requests are skipped and
    // the one after is let through.
    intervalPool[key] = interval;
}

void AdManager::RequestAfterDelay(const std::string& key, Callback callBack) {
    KVXShowAD* placement = FindPlacement(key);
    if (placement && placement->isDealyTime && placement->delayTime > 0) {
        StartRoutine(DelayedRequest(key, static_cast<float>(placement->delayTime), std::move(callBack)));
        return;
    }
    RequestAd(placement, placement ? placement->param : 0, std::move(callBack));
}

// Takes the key and callback by value, because the coroutine outlives the arguments of the call
// that started it. The placement is looked up again after the wait.
Routine AdManager::DelayedRequest(std::string key, float seconds, Callback callBack) {
    co_await Seconds(seconds);
    KVXShowAD* placement = FindPlacement(key);
    RequestAd(placement, placement ? placement->param : 0, std::move(callBack));
}

// Marks the game paused and returns the function that ends the pause. The time scale is captured
// now, because Update sets it to zero from the next frame, and a game running at 0.5 should return
// to 0.5 and not to 1.
AdManager::Callback AdManager::PauseGame() {
    const float timeScale = Time::timeScale;
    isPause = true;
    LogLine("game pause");
    return [this, timeScale] {
        isPause = false;
        Time::timeScale = timeScale;
        LogLine("game resum : timeScale = " + FormatNumber(timeScale));
    };
}

void AdManager::RequestAd(KVXShowAD* placement, int param, Callback callBack) {
    if (!placement) {
        LogLine("error !!!!!! request losed");
        return;
    }
    const std::string& key = placement->key;
    if (placement->isCD) {
        // A key without a timer yet reads as 0 and passes. With a CDTime of 30, a passing request
        // stores 30; another one 10 seconds later finds 20 left and is refused.
        const float left = CDTimePool[key];
        if (left > 0.0f) {
            LogLine("存在间隔剩余间隔" + FormatNumber(left) + "秒");
            return;
        }
        LogLine("无间隔 ，弹出 ，开始计时");
        CDTimePool[key] = static_cast<float>(placement->CDTime);
        // The cool-down has been served once; later requests for this key skip the check.
        if (placement->stopCDTime) placement->isCD = false;
    }
    Callback resume;
    if (placement->isPause) resume = PauseGame();
    // Ends the self-repeat of another placement, until a new request for that key starts its timer
    // again.
    if (placement->isRemoveKey) adRefreshPool.erase(placement->removeKey);
    ShowByType(*placement, param, std::move(callBack), std::move(resume));
}

// Makes the bridge call for a placement. Full-screen types file the callback under the slot number
// before the call, so a new request for a slot replaces an entry still waiting there.
// Interstitials and native interstitials use separate maps, so equal slot numbers don't clash.
void AdManager::ShowByType(const KVXShowAD& placement, int param, Callback callBack, Callback resume) {
    KVXBridge& b = *bridge_;
    switch (placement.showAdType) {
        case ShowAdType::showBanner:
            b.ShowBanner(param);
            break;
        case ShowAdType::closeBanner:
            b.CloseBanner(param);
            break;
        case ShowAdType::showNativeBanner:
            b.ShowNativeBanner(param);
            break;
        case ShowAdType::closeNativeBanner:
            b.CloseNativeBanner(param);
            break;
        case ShowAdType::showNativePatch:
            b.ShowNativePatch(param);
            break;
        case ShowAdType::closeNativePatch:
            b.CloseNativePatch(param);
            break;
        case ShowAdType::showInterstitialAd:
            interstitialCloseDict[param] = std::move(callBack);
            // Stored only when there is a pause to end, so a request without one leaves a waiting
            // resume function in place.
            if (resume) interstitialClosePauseDict[param] = std::move(resume);
            b.ShowInterstitialAd(param);
            break;
        case ShowAdType::showNativeInterstitialAd:
            nativeInterstitialCloseDict[param] = std::move(callBack);
            if (resume) nativeInterstitialClosePauseDict[param] = std::move(resume);
            b.ShowNativeInterstitialAd(param);
            break;
        case ShowAdType::showRewardVideo:
            // Stored before the call, so that an SDK answering from inside it still finds the reward.
            rewardCompleteDict[param] = std::move(callBack);
            b.ShowRewardVideo(param);
            break;
        default:
            break;
    }
}

// Pays the reward for the slot named in the message. The entry is gone after the first answer, so
// a repeated message for that slot neither pays nor counts again. A message that yields no slot is
// ignored.
void AdManager::RewardComplete(const std::string& param) {
    CallBackInfo info{"", param, ""};
    if (auto slot = info.Slot())
        if (RunAndRemove(rewardCompleteDict, *slot)) ++rewardsPaid;
}

void AdManager::InterstitialClose(const std::string& param) {
    CallBackInfo info{"", param, ""};
    auto slot = info.Slot();
    if (!slot) return;
    if (RunAndRemove(interstitialCloseDict, *slot)) ++interstitialsClosed;
    // Runs after the caller's callback, which therefore still sees the game paused, and runs even
    // if the close entry was missing.
    RunAndRemove(interstitialClosePauseDict, *slot);
}

void AdManager::NativeInterstitialClose(const std::string& param) {
    CallBackInfo info{"", param, ""};
    auto slot = info.Slot();
    if (!slot) return;
    if (RunAndRemove(nativeInterstitialCloseDict, *slot)) ++interstitialsClosed;
    RunAndRemove(nativeInterstitialClosePauseDict, *slot);
}

void AdManager::Update() {
    // Unscaled time keeps the timers going while a pause holds the time scale at zero.
    const float dt = Time::unscaledDeltaTime;
    StepCoolDowns(dt);
    // Set again each frame, so other code that changes the time scale can't end the pause before
    // the resume function does.
    if (isPause) Time::timeScale = 0.0f;
    StepSelfRepeats(dt);
    if (InputState::Current().KeyPressed(Key::Escape) && channel != Channel::NONE && bridge_)
        bridge_->OnQuitGame();
    StepBannerRefresh(dt);
}

void AdManager::StepCoolDowns(float dt) {
    // Stops at zero: 0.3 left with a step of 0.5 becomes 0, not -0.2.
    for (auto& [key, left] : CDTimePool)
        left = left - dt > 0.0f ? left - dt : 0.0f;
}

void AdManager::StepSelfRepeats(float dt) {
    // Due keys are gathered first and requested after the loop, because ShowAdData can add entries
    // to adRefreshPool and, through removeKey, erase them, which could invalidate the iteration.
    std::vector<std::string> due;
    for (auto& [key, left] : adRefreshPool) {
        left -= dt;
        if (left > 0.0f) continue;
        const KVXShowAD* placement = FindPlacement(key);
        // Restarts from the full refresh time, so the overshoot is dropped: with 10 seconds, -0.2
        // left becomes 10.
        left = placement ? static_cast<float>(placement->refreshTime) : 0.0f;
        due.push_back(key);
    }
    if (channel == Channel::NONE) return;
    for (const std::string& key : due)
        ShowAdData(key, {});
}

// Requests the configured banner at a fixed spacing once OnSceneLoaded has found a banner for the
// scene. It calls RequestAd directly, so the first-request lock, interval count and delay don't
// apply, while a cool-down still does.
void AdManager::StepBannerRefresh(float dt) {
    timer += dt;
    if (!isRefresh || timer < setBannerIntervalTime) return;
    // Reset before the checks below, so a refresh that can't run waits a whole interval before it
    // is tried again.
    timer = 0.0f;
    if (!ShowBannerAble.second || channel == Channel::NONE) return;
    if (KVXShowAD* banner = FindPlacement(bannerParam)) RequestAd(banner, banner->param, {});
}

void AdManager::OnSceneLoaded(const std::string& sceneName) {
    if (!isRefresh) return;
    // If several banners name the scene, the last one wins; if none does, the previous choice
    // stays in force.
    for (const KVXShowAD& banner : sceneBanners)
        if (banner.sceneName == sceneName) ShowBannerAble = {banner.key, true};
}

}  // namespace eh
