#pragma once

#include "game/config/BalanceProgress.h"

namespace eh {

class PlayerStorage;

// The balance reads the player's level and building levels from the loaded record.
class SaveBalanceProgress : public IBalanceProgress {
public:
    explicit SaveBalanceProgress(PlayerStorage& storage) : storage_(storage) {}
    int PlayerLevel() const override;
    int BuildLevel(BuildType buildType) const override;
    bool IsBuildUnlocked(WorldType world, BuildType buildType) const override;
    int CurrencyDay() const override;

private:
    PlayerStorage& storage_;
};

}  // namespace eh
