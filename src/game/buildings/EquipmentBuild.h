#pragma once

#include <string>
#include <vector>

#include "game/buildings/Build.h"

namespace eh {

// The equipment building: its level is the tool level, which raises the hero's mining power and
// changes the hero's tools (EquipmentBuildEvents::UpgradeEquipmentAction after every new body).
class EquipmentBuild : public Build {
public:
    std::vector<std::string> mainBuildRewardiconsAxe;
    std::vector<std::string> mainBuildRewardiconsPick;

protected:
    void BodyUpgraded() override;
};

}  // namespace eh
