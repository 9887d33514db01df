#pragma once

#include <vector>

#include "game/core/InventoryItem.h"

namespace eh {

// The hero's backpack (and any list of resources with amounts). Unbounded; items stay in the
// order their kinds were first added, one per kind.
class PlayerInventory {
public:
    std::vector<InventoryItem> inventoryItems;

    template <class F>
    void Fields(F& f) {
        f("inventoryItems", inventoryItems);
    }

    // Adds to the first item of the kind, or appends one; asks for a short vibration.
    void AddResource(ResourceType type, int count);
    // False only when the kind was never added; otherwise lowers Count, never below 0.
    bool DropResource(ResourceType type, int dropCount);
    int GetResourceCount(ResourceType type) const;
    int GetResourceTotalCount(ResourceType type) const;
    bool AvailableInInventory(ResourceType type) const;
    bool WasResourceInInventory(ResourceType type) const;
    bool IsEmpty() const;
    void Clear() { inventoryItems.clear(); }

    InventoryItem* Find(ResourceType type);
    const InventoryItem* Find(ResourceType type) const;

    static constexpr int AddVibrationMilliseconds = 15;
};

// Counts stop at the limits of int instead of wrapping round.
int SaturatingAdd(int value, int add);

}  // namespace eh
