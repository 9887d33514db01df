#include "game/buildings/MainBuildStorageStats.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "game/buildings/HeroLink.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerInventory.h"

namespace eh {

int MainBuildStorageStats::Damage(int count, Enemy* damager) {
    int taken = 0;
    PlayerInventory* inventory = HeroLink::Inventory(playerStorageSO);
    candidates_.clear();
    if (inventory)
        for (const auto& item : inventory->inventoryItems)
            if (item.Count > 0 && !(isIgnoreResource && isIgnoreResource(item.ResourceType)))
                candidates_.emplace_back(item.ResourceType, item.Count);
    if (!candidates_.empty()) {
        const auto& [type, carried] = candidates_[Random::Range(0, static_cast<int>(candidates_.size()))];
        taken = std::min(count, carried);
        inventory->DropResource(type, taken);
        if (giveToEnemy) giveToEnemy(damager, type, taken);
    }
    if (dependencyContainerSO && !dependencyContainerSO->ShowedDangerousMainBuild) {
        dependencyContainerSO->ShowedDangerousMainBuild = true;
        if (showBaseAttack) showBaseAttack();
    }
    return taken;
}

}  // namespace eh
