#include "game/buildings/MainBuildStorageStats.h"
#include "game/save/PlayerStorage.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerInventory.h"

namespace eh {

int MainBuildStorageStats::Damage(int count, Enemy* /*damager*/) {
    int taken = 0;
    PlayerInventory* inventory = InventoryOf(playerStorageSO);
    candidates_.clear();
    if (inventory)
        for (const auto& item : inventory->inventoryItems)
            if (item.Count > 0) candidates_.emplace_back(item.ResourceType, item.Count);
    if (!candidates_.empty()) {
        const auto& [type, carried] = candidates_[Random::Range(0, static_cast<int>(candidates_.size()))];
        taken = std::min(count, carried);
        inventory->DropResource(type, taken);
    }
    if (dependencyContainerSO && !dependencyContainerSO->ShowedDangerousMainBuild) {
        dependencyContainerSO->ShowedDangerousMainBuild = true;
    }
    return taken;
}

}  // namespace eh
