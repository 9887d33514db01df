/*
 * Reads the legal addresses and panel looks from data and checks them while loading. FromData
 * reads both addresses through one checked lambda, then hands each panel list to ReadPanels, which
 * calls ReadPanel per entry and enforces the order that KVXPanelConfigs::Choose relies on.
 */
#include "game/ads/LegalLinks.h"

#include "engine/device/DeviceServices.h"
#include "engine/storage/DataNode.h"

namespace eh {

namespace {

KVXPanelConfig ReadPanel(const DataNode& node) {
    node.OnlyKeys({"channel", "content", "panelSize", "panelColor", "closeSize", "closeColor", "top",
                   "bottom", "right", "left", "color"});
    // Starts from the struct's defaults, so an absent size or colour keeps its value there, such
    // as 900 by 1200 for the panel. Channel and content are read without a fallback.
    KVXPanelConfig config;
    config.channel = node["channel"].Enum<KVXType::Channel>();
    config.content = node["content"].String();
    if (auto size = node.Find("panelSize")) config.panelSize = size->Vec2();
    if (auto colour = node.Find("panelColor")) config.panelColor = colour->Color();
    if (auto size = node.Find("closeSize")) config.closeSize = size->Vec2();
    if (auto colour = node.Find("closeColor")) config.closeColor = colour->Color();
    config.top = node.NonNegativeInt("top", 0);
    config.bottom = node.NonNegativeInt("bottom", 0);
    config.right = node.NonNegativeInt("right", 0);
    config.left = node.NonNegativeInt("left", 0);
    const std::string colour = node.String("color", "BLACK");
    if (colour == "WHITE")
        config.color = KVXWordColor::WHITE;
    else if (colour != "BLACK")
        node["color"].Fail("must be BLACK or WHITE, found '" + colour + "'");
    // Written as a negation so that a NaN, for which every comparison is false, is refused along
    // with zero and negative sizes.
    if (!(config.panelSize.x > 0.0f && config.panelSize.y > 0.0f)) node["panelSize"].Fail("must be above 0");
    return config;
}

// One configuration per channel with legal panels, in their fixed order.
std::vector<KVXPanelConfig> ReadPanels(const DataNode& list) {
    if (list.Size() != 4) list.Fail("needs 4 configurations: HUAWEI, XIAOMI, VIVO, OPPO");
    std::vector<KVXPanelConfig> configs;
    for (std::size_t i = 0; i < 4; ++i) {
        configs.push_back(ReadPanel(list[i]));
        // Choose looks only at positions, so a misplaced entry would give a channel another one's
        // panel. XIAOMI at index 0, for example, is refused because HUAWEI belongs there.
        if (configs.back().channel != KVXPanelConfigs::Order[i])
            list[i]["channel"].Fail(std::string("must be ") +
                                    std::string(ToString(KVXPanelConfigs::Order[i])) +
                                    " here (HUAWEI, XIAOMI, VIVO, OPPO)");
    }
    return configs;
}

}  // namespace

bool LegalLinks::IsWebAddress(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    return web && DeviceServices::IsOpenableUrl(url);
}

LegalLinks LegalLinks::FromData(const DataNode& data) {
    // The "comment" key is permitted but not read.
    data.OnlyKeys(
        {"privacyPolicy", "termsOfService", "privacyPolicyPanels", "ageAppropriatePanels", "comment"});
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
    // An absent list stays empty, and Choose then returns nullptr for every channel.
    if (auto panels = data.Find("privacyPolicyPanels")) links.panels.privacyPolicy = ReadPanels(*panels);
    if (auto panels = data.Find("ageAppropriatePanels")) links.panels.ageAppropriate = ReadPanels(*panels);
    return links;
}

}  // namespace eh
