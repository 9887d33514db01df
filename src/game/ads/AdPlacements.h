#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ads/AdData.h"
#include "game/ads/KVXShowAD.h"

namespace eh {

class DataNode;

// The units and placements of one channel.
struct ChannelPlacements {
    std::vector<AdData> init;
    std::vector<KVXShowAD> req;
};

// The settings of the ad manager itself.
struct AdManagerSettings {
    bool isLog = true;
    bool kvxTools = true;
    bool isRefresh = false;           // the periodic banner refresh
    float setBannerIntervalTime = 0;  // real seconds between two banner requests
    std::string bannerKey;            // the placement the refresh requests
};

// The simulated SDK the desktop build shows adverts with.
struct SimulatedSdkSettings {
    float rewardSeconds = 5.0f;         // the countdown of a rewarded video
    float interstitialSeconds = 3.0f;   // the countdown before an interstitial may be closed
    float headlessCloseSeconds = 6.0f;  // a run without a window closes an advert by itself after this
};

// ad_placements.json: per channel the ad units to initialise and the placements, and the settings
// of the manager and of the simulated SDK. Validated as it is read; faults name the file and path.
struct AdPlacements {
    std::map<KVXType::Channel, ChannelPlacements> channels;
    AdManagerSettings manager;
    SimulatedSdkSettings simulated;

    static AdPlacements FromData(const DataNode& data);
    // Empty lists for a channel without entries.
    const ChannelPlacements& Of(KVXType::Channel channel) const;
};

}  // namespace eh
