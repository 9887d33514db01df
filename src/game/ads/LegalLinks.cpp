#include "game/ads/LegalLinks.h"

#include "engine/device/DeviceServices.h"
#include "engine/storage/DataNode.h"

namespace eh {

bool LegalLinks::IsWebAddress(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    return web && DeviceServices::IsOpenableUrl(url);
}

LegalLinks LegalLinks::FromData(const DataNode& data) {
    data.OnlyKeys({"privacyPolicy", "termsOfService", "comment"});
    LegalLinks links;
    auto read = [&](const char* key) {
        const DataNode node = data[key];
        const std::string url = node.String();
        if (!IsWebAddress(url))
            node.Fail("must be an http:// or https:// address without spaces, found '" + url + "'");
        return url;
    };
    links.privacyPolicy = read("privacyPolicy");
    links.termsOfService = read("termsOfService");
    return links;
}

}  // namespace eh
