#pragma once

#include <vector>

#include "engine/runtime/Component.h"

namespace eh {

class InventoryItemView;
class Node;
class PlayerStorage;
class ResourcesStorage;

// The backpack column of the play HUD: one entry per resource of the catalogue, in catalogue order;
// only the resources the hero carries (count above 0) are shown, stacked from the top without gaps.
class InventoryList : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    Node* playerInventoryContainer = nullptr;  // the column; entries are made under it
    std::vector<InventoryItemView*> inventoryItems;
    float entryHeight = 96.0f;
    float entryWidth = 260.0f;

    // One entry for each catalogued resource, unless the entries were set already.
    void CreateEntries();
    // Shows the carried resources and hides the others.
    void RefreshEntries();
    // The resources shown, top to bottom.
    std::vector<InventoryItemView*> ShownEntries() const;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace eh
