#pragma once

#include <vector>

#include "game/core/InventoryItem.h"

namespace eh {

// A plain cost: the resources of one level step or one repair.
struct BuildResources {
    bool IsLastUpgrade = false;
    std::vector<InventoryItem> inventoryItems;

    template <class F>
    void Fields(F& f) {
        f("IsLastUpgrade", IsLastUpgrade);
        f("inventoryItems", inventoryItems);
    }

    friend bool operator==(const BuildResources&, const BuildResources&) = default;
};

}  // namespace eh
