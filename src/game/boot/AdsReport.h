#pragma once

#include <nlohmann/json.hpp>

namespace eh {

// "ads": the channel, the requests by placement key, the adverts the simulated SDK put on screen,
// the rewards paid and the interstitials closed, and the toasts shown.
void AddAdsToReport(nlohmann::ordered_json& report);

}  // namespace eh
