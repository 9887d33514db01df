#pragma once

#include <vector>

#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class StatusBarBuild;

// The contract through which the world record and the upgrade panel work on a building.
class IBuild {
public:
    virtual ~IBuild() = default;
    virtual eh::BuildType GetBuildType() const = 0;
    virtual void SetBuildType(eh::BuildType type) = 0;
    virtual int GetBuildLevel() const = 0;
    virtual void SetBuildLevel(int level) = 0;
    // One entry per level; entry L is the price of going from level L to L + 1. Built on every read.
    virtual std::vector<eh::BuildUpgradeResources> GetBuildUpgradeResources() const = 0;
    virtual eh::StatusBarBuild* GetStatusBarBuild() const = 0;
    virtual void SetStatusBarBuild(eh::StatusBarBuild* bar) = 0;
    virtual void Upgrade() = 0;
    virtual void LoadStatusBar() = 0;
    virtual void UpdateResources() = 0;
    virtual void LevelUp(int level) = 0;
    // Reads the saved level and shows its body (at load and when the building's zone opens).
    virtual void LoadBuild() = 0;
};

}  // namespace eh
