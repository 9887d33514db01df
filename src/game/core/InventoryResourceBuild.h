#pragma once

#include "game/core/InventoryItem.h"

namespace eh {

// One resource of a price: what is needed (Count), what has been paid into the object
// (CollectedCount) and what is paid or already flying towards it (CollectedCountInProcess).
struct InventoryResourceBuild : InventoryItem {
    int CollectedCount = 0;
    int CollectedCountInProcess = 0;

    InventoryResourceBuild() = default;
    InventoryResourceBuild(eh::ResourceType type, int count) : InventoryItem(type, count) {}

    void AddResource(int count) { CollectedCount += count; }

    template <class F>
    void Fields(F& f) {
        InventoryItem::Fields(f);
        f("CollectedCount", CollectedCount);
        f("CollectedCountInProcess", CollectedCountInProcess);
    }

    friend bool operator==(const InventoryResourceBuild&, const InventoryResourceBuild&) = default;
};

}  // namespace eh
