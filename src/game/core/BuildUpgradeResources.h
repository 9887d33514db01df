#pragma once

#include <vector>

#include "game/core/InventoryResourceBuild.h"

namespace eh {

// A price with what has been paid toward it: one building level, a zone, a quest, a stand, a trap
// or a repair.
struct BuildUpgradeResources {
    bool IsLastUpgrade = false;
    std::vector<InventoryResourceBuild> inventoryItems;

    template <class F>
    void Fields(F& f) {
        f("IsLastUpgrade", IsLastUpgrade);
        f("inventoryItems", inventoryItems);
    }

    friend bool operator==(const BuildUpgradeResources&, const BuildUpgradeResources&) = default;
};

// Every entry of the price has been paid in full.
inline bool IsEmptyEntry(const BuildUpgradeResources& entry) {
    for (const InventoryResourceBuild& item : entry.inventoryItems)
        if (item.CollectedCount != item.Count) return false;
    return true;
}

}  // namespace eh
