#pragma once

#include <string_view>
#include <vector>

#include "game/core/BuildResources.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/save/CollectedResource.h"

namespace eh {

struct WorldBuild {
    static constexpr std::string_view JsonKeyField = "BuildType";
    eh::BuildType BuildType = eh::BuildType::Armory;
    int BuildLevel = 0;  // 0: not built
    std::vector<CollectedResourceBuild> CollectedResourcesLevel;

    template <class F>
    void Fields(F& f) {
        f("BuildType", BuildType);
        f("BuildLevel", BuildLevel);
        f("CollectedResourcesLevel", CollectedResourcesLevel);
    }
};

// Building levels of one world and what has been paid toward them.
class WorldBuilds {
public:
    std::vector<WorldBuild> playerBuilds;

    template <class F>
    void Fields(F& f) {
        f("playerBuilds", playerBuilds);
    }

    int GetBuildCountBuilt() const;
    int GetBuildLevel(BuildType buildType) const;
    bool IsUnlocked(BuildType buildType) const;
    void UpdateBuildLevel(BuildType buildType, int buildLevel);

    // Works on anything with the building fields BuildType and BuildLevel.
    template <class B>
    void UpdateBuildData(const B& build) {
        UpdateBuildLevel(build.BuildType, build.BuildLevel);
    }
    template <class B>
    void LoadDataToBuild(B& build) const {
        build.BuildLevel = GetBuildLevel(build.BuildType);
    }

    // One price list per cost record, each carrying the payments stored for buildLevel.
    std::vector<BuildUpgradeResources> GetBuildUpgradeResources(
        int buildLevel, BuildType buildType, const std::vector<BuildResources>& buildResources) const;
    int GetCollectedResource(int buildLevel, BuildType buildType, ResourceType resourceType) const;
    void AddCollectedResource(int buildLevel, BuildType buildType, ResourceType resourceType, int count);
    void Clear() { playerBuilds.clear(); }

    const WorldBuild* Find(BuildType buildType) const;

private:
    WorldBuild& FindOrAdd(BuildType buildType);
};

}  // namespace eh
