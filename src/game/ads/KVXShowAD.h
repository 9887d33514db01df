#pragma once

#include <string>

#include "game/ads/KVXType.h"

namespace eh {

// How one placement key behaves in one channel.
struct KVXShowAD {
    std::string key;
    KVXType::ShowAdType showAdType = KVXType::ShowAdType::showBanner;
    int param = 0;
    bool isFirst = true;  // false: the first request after start-up is swallowed
    bool isInterval = false;
    int interval = 0;  // requests skipped between two shows
    bool stopInterval = false;
    bool isPause = false;
    bool isCD = false;
    int CDTime = 0;  // real seconds
    bool stopCDTime = false;
    bool isDealyTime = false;
    int delayTime = 0;  // game seconds
    bool isRefresh = false;
    int refreshTime = 0;  // real seconds
    bool isRemoveKey = false;
    std::string removeKey;
    bool isBannerRefreshForScene = false;
    std::string sceneName;
};

}  // namespace eh
