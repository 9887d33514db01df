/*
 * Loads a portal's building at no less than its starting level, then brings the tutorial targets
 * and the reward signs in line with that level.
 */
#include "game/buildings/PortalBuild.h"

#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/DependencyContainer.h"

namespace eh {

void PortalBuild::LoadBuild() {
    ReadLevelFromSave();
    // A saved level 1 with startLevel 3 loads as 3, a saved 5 stays 5; CurrentEntry is read only
    // after this.
    if (startLevel >= BuildLevel) BuildLevel = startLevel;
    LoadStatusBar();
    const BuildUpgradeResources entry = CurrentEntry();
    for (TutorialTarget* target : tutorialTargets) {
        DependencyContainerSO->Tutorial().CompleteTarget(
            target, BuildLevel >= DependencyContainerSO->Tutorial().NeedLevel(target));
        DependencyContainerSO->Tutorial().InitNeedResources(target, entry);
    }
    if (!StatusBarBuild) return;
    if (RewardContainer* first = StatusBarBuild->FirstRewardContainer) first->Show(true);
    if (RewardContainer* second = StatusBarBuild->SecondRewardContainer) second->Show(false);
}

}  // namespace eh
