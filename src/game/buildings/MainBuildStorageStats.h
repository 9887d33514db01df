#pragma once

#include <utility>
#include <vector>

#include "game/contracts/HeroStats.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class ResourcesStorage;
class EnemiesStorage;

// What monsters bite at the main building and the storages: it loses no health and never shows a
// bar; each bite steals from the hero's backpack instead and hands the loot to the biting monster.
class MainBuildStorageStats : public HeroStats {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    ResourcesStorage* resourceStorageSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;

    static constexpr int kMostFlyingPieces = 3;

    void Damage(int count, IEnemy* damager) override;
    void ShowHealthBar() override {}
    void ShowHealthBar(bool) override {}

private:
    // Takes up to count of one random stealable resource; returns what was taken.
    std::pair<ResourceType, int> Steal(int count);
    void ShowTheft(ResourceType type, int count, IEnemy* damager);

    std::vector<std::pair<ResourceType, int>> candidates_;
};

}  // namespace eh
