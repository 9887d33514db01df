#include "game/buildings/MainBuildStorageStats.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "game/config/EnemiesStorage.h"
#include "game/contracts/HitPointCalls.h"
#include "game/contracts/IEnemy.h"
#include "game/core/DependencyContainer.h"
#include "game/core/InventoryListEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void MainBuildStorageStats::Damage(int count, IEnemy* damager) {
    const auto [type, taken] = Steal(count);
    if (taken > 0) {
        if (damager) damager->AddStolenResource(type, taken);
        ShowTheft(type, taken, damager);
    }
    if (dependencyContainerSO && !dependencyContainerSO->ShowedDangerousMainBuild)
        dependencyContainerSO->ShowedDangerousMainBuild = true;
}

std::pair<ResourceType, int> MainBuildStorageStats::Steal(int count) {
    PlayerInventory* inventory = InventoryOf(PlayerStorageSO);
    if (!inventory) return {ResourceType::None, 0};
    candidates_.clear();
    for (const InventoryItem& item : inventory->inventoryItems) {
        if (item.Count <= 0) continue;
        if (enemiesStorageSO && enemiesStorageSO->EnemiesBalance.IsIgnoreResource(item.ResourceType))
            continue;
        candidates_.emplace_back(item.ResourceType, item.Count);
    }
    if (candidates_.empty()) return {ResourceType::None, 0};
    const auto [type, carried] = candidates_[Random::Range(0, static_cast<int>(candidates_.size()))];
    const int taken = std::min(count, carried);
    inventory->DropResource(type, taken);
    return {type, taken};
}

void MainBuildStorageStats::ShowTheft(ResourceType type, int count, IEnemy* damager) {
    const glm::vec3 at = GetNode().Position();
    if (Node* thief = damager ? damager->EnemyNode() : nullptr)
        for (int i = 0; i < std::min(count, kMostFlyingPieces); ++i)
            ResourcePoolControllerEvents::PlayResourceMoveAction.Raise(at, thief, type, nullptr, true);
    HitPointCalls::ShowRobbed(at, type, count, resourceStorageSO);
    InventoryListEvents::ShowResourceMovementAction.Raise(type, -count);
}

}  // namespace eh
