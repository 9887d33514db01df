#include "game/buildings/ItemResourceBuild.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"

#include <algorithm>

#include "game/save/PlayerInventory.h"

namespace eh {

void ItemResourceBuild::Config(const InventoryResourceBuild& item) {
    Show(item);
    const PlayerInventory* inventory = InventoryOf(playerStorageSO);
    const int have = inventory ? inventory->GetResourceCount(item.ResourceType) : 0;
    textColor = have >= item.Count ? colorCanBuild : colorCanNotBuild;
    countText = std::to_string(std::min(have, item.Count)) + "/" + std::to_string(item.Count);
}

}  // namespace eh
