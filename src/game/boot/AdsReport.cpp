/*
 * Copies the ad manager's counters and the simulated SDK's into the run report, and adds no "ads"
 * entry at all when there is no manager.
 */
#include "game/boot/AdsReport.h"

#include "game/ads/AdManager.h"
#include "game/ads/DesktopChannelSdk.h"

namespace eh {

void AddAdsToReport(nlohmann::ordered_json& report) {
    const AdManager* manager = AdManager::Instance;
    if (!manager) return;
    nlohmann::ordered_json ads;
    ads["channel"] = std::string(ToString(manager->channel));
    // Created up front so that the key holds an empty object when nothing was requested.
    ads["requests"] = nlohmann::ordered_json::object();
    for (const auto& [key, count] : manager->requestCounts)
        ads["requests"][key] = count;
    const DesktopChannelSdk* sdk = DesktopChannelSdk::Instance;
    ads["advertsShown"] = sdk ? sdk->AdvertsShown() : 0;
    ads["rewardsPaid"] = manager->rewardsPaid;
    ads["interstitialsClosed"] = manager->interstitialsClosed;
    ads["lastToast"] = sdk ? sdk->LastToast() : std::string();
    report["ads"] = ads;
}

}  // namespace eh
