/*
 * Linear lookups by resource type in which the first match wins.
 */
#include "game/save/CollectedResource.h"

namespace eh {

CollectedResource& FindOrAddCollected(std::vector<CollectedResource>& list, ResourceType type) {
    for (auto& entry : list)
        if (entry.ResourceType == type) return entry;
    // Growing the list can move its entries, so references returned earlier may no longer hold.
    list.push_back(CollectedResource{type, 0});
    return list.back();
}

const CollectedResource* FindCollected(const std::vector<CollectedResource>& list, ResourceType type) {
    for (const auto& entry : list)
        if (entry.ResourceType == type) return &entry;
    return nullptr;
}

}  // namespace eh
