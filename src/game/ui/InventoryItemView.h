#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class ResourcesStorage;
class Text;

// One entry of the backpack column: the resource's icon and its count.
class InventoryItemView : public Component {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    ResourceIconWidget iconImage;
    Text* countText = nullptr;
    std::string countFormat = "<size=40>x</size>{0}";
    int currencyCount = -1;  // last count shown

    void Config(const InventoryItem& item);
    void Hide();
    bool Shown() const;

    // countFormat with {0} replaced by the count.
    std::string FormatCount(int count) const;
};

}  // namespace eh
