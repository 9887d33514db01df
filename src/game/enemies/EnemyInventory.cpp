/*
 * Keeps one entry per resource type as long as items arrive through AddResource: adding 2 and then
 * 3 of a type leaves a single entry of 5. Total sums the entries and is 0 when there are none.
 */
#include "game/enemies/EnemyInventory.h"

namespace eh {

void EnemyInventory::AddResource(ResourceType type, int count) {
    for (InventoryItem& item : inventoryItems) {
        if (item.ResourceType != type) continue;
        item.Count += count;
        return;
    }
    InventoryItem item;
    item.ResourceType = type;
    item.Count = count;
    inventoryItems.push_back(item);
}

int EnemyInventory::Total() const {
    int total = 0;
    for (const InventoryItem& item : inventoryItems)
        total += item.Count;
    return total;
}

}  // namespace eh
