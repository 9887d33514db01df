#pragma once

#include <vector>

#include "game/save/InventoryResourceBuild.h"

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

}  // namespace eh
