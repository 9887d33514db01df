#pragma once

#include <string>
#include <vector>

#include "game/buildings/Build.h"

namespace eh {

// The armory: its level is the equipment level, which raises the hero's health and attack and
// dresses the hero and the survivors (GameManagerEvents::ChangeEquipmentAction carries the level).
// A weapon taken from a stand raises it through ArmoryBuildEvents::LevelUpAction.
class ArmoryBuild : public Build {
public:
    std::vector<std::string> armoryRewardicons;
    std::vector<std::string> equipmentRewardicons;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void BodyUpgraded() override;
};

}  // namespace eh
