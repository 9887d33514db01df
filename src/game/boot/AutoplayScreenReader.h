#pragma once

#include <functional>
#include <string>

#include "game/boot/AutoplayView.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class Scene;

// Reads the game the way a player reads the screen: the tutorial's state, the clock in the timer box,
// the hero's health bar, the backpack, the price panels of the buildings, zones, traps and the wall's
// repair sign that can be reached, the signs of the workbenches and the storages' stacks.
class AutoplayScreenReader {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    // The accept button of an offer or reward window that is on the screen now, empty without one.
    // Windows with offers come from other subsystems; each adds its own look here.
    std::vector<std::function<std::string()>> offerButtons;

    AutoplayView Read(Scene& scene) const;

private:
    void ReadHero(AutoplayView& view) const;
    void ReadClock(AutoplayView& view) const;
    void ReadBackpack(AutoplayView& view) const;
    void ReadWorld(Scene& scene, AutoplayView& view) const;
    void ReadWall(Scene& scene, AutoplayView& view) const;
    void ReadTraps(Scene& scene, AutoplayView& view) const;
    void ReadWorkbenches(Scene& scene, AutoplayView& view) const;
    void ReadStorages(AutoplayView& view) const;
};

}  // namespace eh
