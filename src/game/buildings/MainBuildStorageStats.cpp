#include "game/buildings/MainBuildStorageStats.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "game/config/EnemiesStorage.h"
#include "game/config/GameStorage.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/core/DependencyContainer.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {
constexpr float kHitPointRise = 1.5f;
}  // namespace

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
    const Resource* resource = resourceStorageSO ? resourceStorageSO->Resources.GetResource(type) : nullptr;
    const glm::vec4 red =
        GameStorageSO ? GameStorageSO->GameParameters().HitColorRemove : glm::vec4(1, 0, 0, 1);
    HitPointControllerEvents::PlayHitPointAction(at + glm::vec3(0.0f, kHitPointRise, 0.0f), -count, red,
                                                 resource ? resource->Icon : std::string());
}

}  // namespace eh
