/*
 * Finds a channel's panel by position: the index in Order is the index in the list.
 */
#include "game/ads/KVXPanelConfig.h"

namespace eh {

const KVXPanelConfig* KVXPanelConfigs::Choose(const std::vector<KVXPanelConfig>& configs,
                                              KVXType::Channel channel) {
    // VIVO is Order[2] and gives configs[2]. The size test makes an empty list end in nullptr.
    for (std::size_t i = 0; i < 4 && i < configs.size(); ++i)
        if (Order[i] == channel) return &configs[i];
    return nullptr;
}

}  // namespace eh
