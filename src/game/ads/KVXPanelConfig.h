#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/ads/KVXType.h"

namespace eh {

enum class KVXWordColor { BLACK = 0, WHITE = 1 };

// The look of one of the channel's legal panels: its text and margins, the panel's and its close
// button's pictures (drawn as rounded plates of a size and colour) and the colour of the words.
struct KVXPanelConfig {
    KVXType::Channel channel = KVXType::Channel::NONE;
    std::string content;
    glm::vec2 panelSize{900.0f, 1200.0f};
    glm::vec4 panelColor{1.0f};
    glm::vec2 closeSize{90.0f, 90.0f};
    glm::vec4 closeColor{0.8f, 0.2f, 0.2f, 1.0f};
    int top = 0, bottom = 0, right = 0, left = 0;
    KVXWordColor color = KVXWordColor::BLACK;
};

// The two legal panels' configurations, one per channel in the order HUAWEI, XIAOMI, VIVO, OPPO.
struct KVXPanelConfigs {
    static constexpr KVXType::Channel Order[4] = {KVXType::Channel::HUAWEI, KVXType::Channel::XIAOMI,
                                                  KVXType::Channel::VIVO, KVXType::Channel::OPPO};
    std::vector<KVXPanelConfig> privacyPolicy;
    std::vector<KVXPanelConfig> ageAppropriate;

    // The configuration a channel's build uses; nullptr for a channel without legal panels.
    static const KVXPanelConfig* Choose(const std::vector<KVXPanelConfig>& configs, KVXType::Channel channel);
};

}  // namespace eh
