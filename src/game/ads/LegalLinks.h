#pragma once

#include <string>

#include "game/ads/KVXPanelConfig.h"

namespace eh {

class DataNode;

// The publisher's pages the consent panels open in the browser (legal.json; only http and https
// addresses are accepted) and the looks of the channel's legal panels.
struct LegalLinks {
    std::string privacyPolicy;
    std::string termsOfService;
    KVXPanelConfigs panels;

    static LegalLinks FromData(const DataNode& data);
    static bool IsWebAddress(const std::string& url);
};

}  // namespace eh
