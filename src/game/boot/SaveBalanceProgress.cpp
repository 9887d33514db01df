/*
 * Answers the balance's questions from the player record at the time of each call, keeping no
 * copy. While no record is loaded it falls back to player level 1, building level 0, nothing
 * unlocked and day 0.
 */
#include "game/boot/SaveBalanceProgress.h"

#include "game/save/PlayerStorage.h"

namespace eh {

int SaveBalanceProgress::PlayerLevel() const {
    return storage_.concretePlayerData ? storage_.concretePlayerData->PlayerLevel() : 1;
}

int SaveBalanceProgress::BuildLevel(BuildType buildType) const {
    if (!storage_.concretePlayerData) return 0;
    return storage_.concretePlayerData->GetCurrencyWorld().WorldBuilds.GetBuildLevel(buildType);
}

// Unlocked means level 1 or higher in the world asked for, which can differ from the current world
// that BuildLevel reads.
bool SaveBalanceProgress::IsBuildUnlocked(WorldType world, BuildType buildType) const {
    if (!storage_.concretePlayerData) return false;
    return storage_.concretePlayerData->GetCurrencyWorld(world).WorldBuilds.GetBuildLevel(buildType) > 0;
}

int SaveBalanceProgress::CurrencyDay() const {
    return storage_.concretePlayerData ? storage_.concretePlayerData->currencyDay : 0;
}

}  // namespace eh
