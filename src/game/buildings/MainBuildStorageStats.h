#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class ResourcesStorage;
class EnemiesStorage;
class Enemy;

// What monsters hit at the main building and the storages: it loses no health, the hit steals
// from the hero's backpack instead.
class MainBuildStorageStats : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    ResourcesStorage* resourceStorageSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;

    // Returns the number of pieces taken.
    int Damage(int count, Enemy* damager);
    void ShowHealthBar() {}
    void ShowHealthBar(bool) {}

private:
    std::vector<std::pair<ResourceType, int>> candidates_;
};

}  // namespace eh
