#include "game/buildings/EquipmentBuild.h"

#include "engine/runtime/Node.h"
#include "game/buildings/MainBuild.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EquipmentBuildEvents.h"
#include "game/core/ParticleControllerEvents.h"

namespace eh {

void EquipmentBuild::BodyUpgraded() {
    EquipmentBuildEvents::UpgradeEquipmentAction.Raise();
    if (BuildLevel > 0 && DependencyContainerSO) {
        if (Node* point = DependencyContainerSO->Hero().UpgradeToolsPoint())
            ParticleControllerEvents::PlayParticleAction.Raise(point->Position(),
                                                               ParticleType::ChangeLevelTool);
    }
    if (!StatusBarBuild) return;
    const std::string gain = NextLevelGain(*this, PlayerPropertyType::Mine);
    RewardContainer* axe = StatusBarBuild->FirstRewardContainer;
    RewardContainer* pick = StatusBarBuild->SecondRewardContainer;
    if (axe && BuildLevel < static_cast<int>(mainBuildRewardiconsAxe.size()) - 1)
        axe->Config(mainBuildRewardiconsAxe[BuildLevel + 1], "精力", gain);
    if (pick && BuildLevel < static_cast<int>(mainBuildRewardiconsPick.size()) - 1)
        pick->Config(mainBuildRewardiconsPick[BuildLevel + 1], "精力", gain);
    if (axe) axe->Show(true);
    if (pick) pick->Show(true);
}

}  // namespace eh
