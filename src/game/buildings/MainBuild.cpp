#include "game/buildings/MainBuild.h"

#include "engine/runtime/Node.h"

#include "game/buildings/StatusBarBuild.h"
#include "game/config/GameStorage.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/DependencyContainer.h"

namespace eh {

std::string NextLevelGain(const Build& build, PlayerPropertyType property) {
    const GameStorage* config = build.gameStorageSO ? build.gameStorageSO : build.GameStorageSO;
    if (!config) return "+0";
    const BuildBalances& balance = config->GameParameters().BuildBalances;
    const float gain =
        balance.GetNextPropertyValue(build.BuildType, property) - balance.GetCurrencyPropertyValue(property);
    return "+" + std::to_string(static_cast<int>(gain));
}

void MainBuild::BodyUpgraded() {
    if (StatusBarBuild) {
        if (RewardContainer* first = StatusBarBuild->FirstRewardContainer) {
            if (BuildLevel < static_cast<int>(mainBuildRewardiconsWalls.size()) - 1)
                first->Config(mainBuildRewardiconsWalls[BuildLevel + 1], "生命",
                              NextLevelGain(*this, PlayerPropertyType::WallsHealth));
            first->Show(true);
        }
        if (RewardContainer* second = StatusBarBuild->SecondRewardContainer) {
            if (BuildLevel > 0 && BuildLevel < static_cast<int>(mainBuildRewardiconsGuns.size()) - 1)
                second->Config(mainBuildRewardiconsGuns[BuildLevel + 1], "攻击",
                               NextLevelGain(*this, PlayerPropertyType::TowerAttack));
            second->Show(BuildLevel > 0);
        }
    }
    if (DependencyContainerSO && DependencyContainerSO->Gates)
        DependencyContainerSO->Gates->LevelUp(BuildLevel);
    // The gun's post stands beside the building once there is one.
    if (Node* post = GetNode().Find("GunPost")) post->SetActive(BuildLevel > 0);
}

}  // namespace eh
