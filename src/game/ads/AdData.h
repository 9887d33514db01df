#pragma once

#include <string>

#include "game/ads/KVXType.h"

namespace eh {

// One ad unit of a channel, initialised with the native SDK at start-up.
struct AdData {
    KVXType::Channel channel = KVXType::Channel::NONE;
    KVXType::InitAdType adType = KVXType::InitAdType::initNativeBanner;
    std::string openId;
    int param = 0;  // the slot: the same number is used when showing and in callbacks
    int limit = -1;
    std::string style;
    std::string adId;
    std::string testAdId;
};

}  // namespace eh
