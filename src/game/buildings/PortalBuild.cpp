#include "game/buildings/PortalBuild.h"

#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/RewardContainer.h"

namespace eh {

void PortalBuild::LoadBuild() {
    ReadLevelFromSave();
    if (startLevel >= BuildLevel) BuildLevel = startLevel;
    LoadStatusBar();
    LoadTutorialTargets();
    if (!StatusBarBuild) return;
    if (RewardContainer* first = StatusBarBuild->FirstRewardContainer) first->Show(true);
    if (RewardContainer* second = StatusBarBuild->SecondRewardContainer) second->Show(false);
}

}  // namespace eh
