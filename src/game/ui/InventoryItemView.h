#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Node;
class ResourcesStorage;
class Text;

// One entry of the backpack column: the resource's icon and its count, with a short "+5" or "-3"
// marker beside it when resources arrive or leave.
class InventoryItemView : public Component {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    ResourceIconWidget iconImage;
    Text* countText = nullptr;
    std::string countFormat = "<size=40>x</size>{0}";
    int currencyCount = -1;  // last count shown
    Node* movementResourceContainer = nullptr;
    Text* movementResourceText = nullptr;

    void Config(const InventoryItem& item);
    void Hide();
    bool Shown() const;
    // The marker grows in 0.3 s, its text fades in 0.5 s, then it shrinks away.
    void ShowResourceMovement(int count);
    // Builds the marker beside the entry, shrunk to nothing.
    void CreateMovementMarker(float entryHeight);
    static std::string MovementText(int count);

    // countFormat with {0} replaced by the count.
    std::string FormatCount(int count) const;
};

}  // namespace eh
