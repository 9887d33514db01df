#pragma once

#include <map>
#include <utility>

#include "game/core/Enums.h"

namespace eh {

// What the balance reads from the player's progress: the player level and the stored building
// levels. The save store answers these in the game; tests and tools use FixedBalanceProgress.
class IBalanceProgress {
public:
    virtual ~IBalanceProgress() = default;
    virtual int PlayerLevel() const = 0;
    // Stored level of the building in the world being played; 0 when it was never built.
    virtual int BuildLevel(BuildType buildType) const = 0;
    // Whether the building is built (level above 0) in the given world's record.
    virtual bool IsBuildUnlocked(WorldType world, BuildType buildType) const = 0;
    // Nights begun so far in this game: the day number every monster curve reads.
    virtual int CurrencyDay() const = 0;
};

// Progress held in plain maps.
class FixedBalanceProgress : public IBalanceProgress {
public:
    int playerLevel = 1;
    int currencyDay = 0;
    WorldType currentWorld = WorldType::Basic;
    std::map<std::pair<WorldType, BuildType>, int> buildLevels;

    void SetBuildLevel(BuildType buildType, int level, WorldType world = WorldType::Basic) {
        buildLevels[{world, buildType}] = level;
    }

    int PlayerLevel() const override { return playerLevel; }
    int BuildLevel(BuildType buildType) const override { return LevelIn(currentWorld, buildType); }
    bool IsBuildUnlocked(WorldType world, BuildType buildType) const override {
        return LevelIn(world, buildType) > 0;
    }
    int CurrencyDay() const override { return currencyDay; }

private:
    int LevelIn(WorldType world, BuildType buildType) const {
        auto it = buildLevels.find({world, buildType});
        return it == buildLevels.end() ? 0 : it->second;
    }
};

}  // namespace eh
