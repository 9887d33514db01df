#include "game/ads/Metrica.h"

#include <cctype>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "game/ads/PreLevelStart.h"
#include "game/core/GameManagerEvents.h"

namespace eh {

namespace {
std::string Number(int value) {
    return std::to_string(value);
}
std::string Boolean(bool value) {
    return value ? "true" : "false";
}
}  // namespace

std::string Metrica::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Metrica::FormatLine(std::string_view title, const EventMap& map) {
    std::string line = "[<color=gray>" + std::string(title) + "</color>]: ";
    for (const auto& [key, value] : map)
        line += "[<color=yellow>" + key + "</color>]: <color=red>" + value + "</color>; ";
    return line;
}

void Metrica::DebugMetrics(std::string_view title, const EventMap& map) {
    if (!Debug) return;
    Log::Info(FormatLine(title, map));
}

int Metrica::WholeSecondsNow() {
    return static_cast<int>(Time::time);
}

void Metrica::StartLevelEvent(std::string_view levelName, int levelNumber, bool autoFinish) {
    if (PreLevelStart::IsBusy) {
        const std::string pending = PreLevelStart::Name;
        const bool necessarily = PreLevelStart::Necessarily;
        EndLevelEvent(pending, 0, WholeSecondsNow() - PreLevelStart::StartTime);
        PreLevelStart::Reset();
        if (!necessarily) return;
    }
    GameManagerEvents::StartLevelTime = static_cast<float>(Time::time);
    DebugMetrics("level_start", {{"level_name", Lower(levelName)}, {"level_number", Number(levelNumber)}});
    if (autoFinish) autoFinishAction.Raise(std::string(levelName), levelNumber);
}

void Metrica::EndLevelEvent(std::string_view levelName, int levelNumber, int time) {
    DebugMetrics(
        "level_finish",
        {{"level_name", Lower(levelName)}, {"level_number", Number(levelNumber)}, {"time", Number(time)}});
}

void Metrica::BuildCreate(std::string_view buildName, int buildNumber, int buildsCount, int buildsGlobalCount,
                          CreateType createType) {
    DebugMetrics("structure_create", {{"structure_name", Lower(buildName)},
                                      {"structure_number", Number(buildNumber)},
                                      {"structure_count", Number(buildsCount)},
                                      {"structure_count_global", Number(buildsGlobalCount)},
                                      {"create_type", Lower(ToString(createType))}});
}

void Metrica::BuildUpgrade(UpgradeCategory upgradeCategory, std::string_view upgradeName,
                           UpgradeType upgradeType, const BuildUpgradeResources& prices, int level) {
    EventMap map{{"upgrade_category", Lower(ToString(upgradeCategory))},
                 {"upgrade_name", Lower(upgradeName)},
                 {"upgrade_type", Lower(ToString(upgradeType))},
                 {"upgrade_level", Number(level)}};
    for (const auto& item : prices.inventoryItems)
        map.emplace_back("value_" + Lower(ToString(item.ResourceType)), Number(item.Count));
    DebugMetrics("structure_upgrade", map);
}

void Metrica::UnlockIsland(std::string_view locationName, int locationIndex) {
    DebugMetrics("unlock_island", {{"unlock_location_name", Lower(locationName)},
                                   {"unlock_location_level", Number(locationIndex)}});
}

void Metrica::ChangeIsland(std::string_view locationName, int locationIndex) {
    DebugMetrics("change_island", {{"changeto_location_name", Lower(locationName)},
                                   {"changeto_location_level", Number(locationIndex)}});
}

void Metrica::CollectedResource(ResourceType resourceType, WorldType worldType, int count) {
    DebugMetrics("collected_resource", {{"resource_type", Lower(NameOrNumber(resourceType))},
                                        {"world_type", Lower(NameOrNumber(worldType))},
                                        {"count", Number(count)}});
}

void Metrica::RateUsEvent(RateUsReason rateUsReason, int rateResult) {
    DebugMetrics("rate_us",
                 {{"show_reason", Lower(NameOrNumber(rateUsReason))}, {"rate_result", Number(rateResult)}});
}

void Metrica::TutorialEvent(int stepIndex, std::string_view stepType, std::string_view taskType) {
    DebugMetrics(
        "tutorial",
        {{"step_index", Number(stepIndex)}, {"step_type", Lower(stepType)}, {"task_type", Lower(taskType)}});
}

void Metrica::PopUpEvent(PopUpType popUpId, ShowReason showReason, PopUpResult result) {
    DebugMetrics("pop_up", {{"pop_up_id", Lower(NameOrNumber(popUpId))},
                            {"show_reason", Lower(NameOrNumber(showReason))},
                            {"result", Lower(NameOrNumber(result))}});
}

void Metrica::ReadyIsland(std::string_view locationName, int locationIndex) {
    DebugMetrics("ready_island",
                 {{"new_location_name", Lower(locationName)}, {"new_location_level", Number(locationIndex)}});
}

void Metrica::VideoAds(std::string_view title, ADSType adType, PlacementType placement, ADSResult result,
                       bool connection) {
    DebugMetrics(title, {{"ad_type", Lower(NameOrNumber(adType))},
                         {"placement", Lower(NameOrNumber(placement))},
                         {"result", Lower(NameOrNumber(result))},
                         {"connection", Boolean(connection)}});
}

void Metrica::VideoAdsAvailable(ADSType adType, PlacementType placement, ADSResult result, bool connection) {
    VideoAds("video_ads_available", adType, placement, result, connection);
}
void Metrica::VideoAdsStarted(ADSType adType, PlacementType placement, ADSResult result, bool connection) {
    VideoAds("video_ads_started", adType, placement, result, connection);
}
void Metrica::VideoAdsWatch(ADSType adType, PlacementType placement, ADSResult result, bool connection) {
    VideoAds("video_ads_watch", adType, placement, result, connection);
}

void Metrica::PaymentSucceed(std::string_view inappId, std::string_view currency, std::string_view price) {
    DebugMetrics("payment_succeed", {{"inapp_id", Lower(inappId)},
                                     {"currency", Lower(currency)},
                                     {"price", std::string(price)},
                                     {"inapp_type", "disable_ads"}});
}

void Metrica::OnEnable() {
    autoFinishAction.Add(this,
                         [this](const std::string& name, int number) { StartWaitFinishEvent(name, number); });
}

void Metrica::OnDisable() {
    autoFinishAction.Remove(this);
}

void Metrica::StartWaitFinishEvent(const std::string& levelName, int levelNumber) {
    StartRoutine(WaitFinish(levelName, levelNumber));
}

Routine Metrica::WaitFinish(std::string levelName, int levelNumber) {
    co_await Seconds(AutoFinishSeconds);
    EndLevelEvent(levelName, levelNumber,
                  static_cast<int>(Time::time - static_cast<double>(GameManagerEvents::StartLevelTime)));
}

}  // namespace eh
