/*
 * Refreshes the hero's equipment and the two reward boxes of the status bar whenever the
 * building's body is refreshed. Build drives it: a level from ArmoryBuildEvents goes to LevelUp,
 * whose path through UpdateBody ends in BodyUpgraded. The same path runs on loading, so the
 * equipment event goes out then too.
 */
#include "game/buildings/ArmoryBuild.h"

#include "game/buildings/MainBuild.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/config/GameStorage.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/ArmoryBuildEvents.h"
#include "game/core/GameManagerEvents.h"

namespace eh {

namespace {

// The health box shows one more than the whole part of the gain.
std::string HealthGainText(const Build& build) {
    const GameStorage* config = build.gameStorageSO ? build.gameStorageSO : build.GameStorageSO;
    if (!config) return "+1";
    const BuildBalances& balance = config->GameParameters().BuildBalances;
    // The gain is the next health value less the present one: a gain of 7.5 is cut to 7 and shown
    // as +8.
    const float gain = balance.GetNextPropertyValue(build.BuildType, PlayerPropertyType::Health) -
                       balance.GetCurrencyPropertyValue(PlayerPropertyType::Health);
    return "+" + std::to_string(static_cast<int>(gain) + 1);
}

// The size is made signed before one is taken off, so an empty list gives -1 and fails. With three
// icons, levels 0 and 1 pass and level 2 does not.
bool HasIconAfter(const std::vector<std::string>& icons, int level) {
    return level < static_cast<int>(icons.size()) - 1;
}

}  // namespace

void ArmoryBuild::OnEnable() {
    Build::OnEnable();
    ArmoryBuildEvents::LevelUpAction.Add(this, [this](int level) { LevelUp(level); });
}

void ArmoryBuild::OnDisable() {
    Build::OnDisable();
    ArmoryBuildEvents::LevelUpAction.Remove(this);
}

void ArmoryBuild::BodyUpgraded() {
    GameManagerEvents::ChangeEquipmentAction.Raise(BuildLevel);
    if (!StatusBarBuild) return;
    RewardContainer* health = StatusBarBuild->FirstRewardContainer;
    RewardContainer* attack = StatusBarBuild->SecondRewardContainer;
    if (health && HasIconAfter(equipmentRewardicons, BuildLevel))
        health->Config(equipmentRewardicons[BuildLevel + 1], "生命", HealthGainText(*this));
    if (attack && HasIconAfter(armoryRewardicons, BuildLevel))
        attack->Config(armoryRewardicons[BuildLevel + 1], "攻击",
                       NextLevelGain(*this, PlayerPropertyType::Attack));
    if (health) health->Show(true);
    if (attack) attack->Show(true);
}

}  // namespace eh
