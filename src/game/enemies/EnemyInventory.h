#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"

namespace eh {

// What a monster stole from the hero's backpack by biting the main storage; handed back when it
// dies.
class EnemyInventory : public Component {
public:
    std::vector<InventoryItem> inventoryItems;

    // Adds to the item of that type, or appends one.
    void AddResource(ResourceType type, int count);
    void Clear() { inventoryItems.clear(); }
    int Total() const;
};

}  // namespace eh
