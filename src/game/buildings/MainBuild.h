#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/buildings/Build.h"

namespace eh {

// The main building: its level raises the walls' health and the towers' attack, and the main gates
// follow its level.
class MainBuild : public Build {
public:
    std::vector<std::string> mainBuildRewardiconsWalls;
    std::vector<std::string> mainBuildRewardiconsGuns;

protected:
    void BodyUpgraded() override;
};

// "+N" of what the next level of a building adds to a property, truncated.
std::string NextLevelGain(const Build& build, PlayerPropertyType property);

}  // namespace eh
