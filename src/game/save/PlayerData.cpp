/*
 * Keeps one record per world at hand and runs the coin and day counters. The constructor and the
 * world lookup both fill in absent worlds, so callers need no null check.
 */
#include "game/save/PlayerData.h"

#include "game/save/RecordList.h"

namespace eh {

PlayerData::PlayerData() {
    EnsureWorldRecords();
}

void PlayerData::EnsureWorldRecords() {
    for (WorldType worldType : AllValues<WorldType>()) {
        const bool present = FindRecord(PlayerWorlds, [&](const PlayerWorld& w) {
                                 return w.WorldType == worldType;
                             }) != nullptr;
        // Appending leaves the existing records and their order untouched.
        if (!present) PlayerWorlds.emplace_back(worldType);
    }
}

PlayerWorld& PlayerData::GetCurrencyWorld(WorldType worldType) {
    return FindOrAddRecord(
        PlayerWorlds, [&](const PlayerWorld& w) { return w.WorldType == worldType; },
        [&] { return PlayerWorld(worldType); });
}

int PlayerData::GetBuiltCount(WorldType worldType) {
    return GetCurrencyWorld(worldType).WorldBuilds.GetBuildCountBuilt();
}

int PlayerData::GetBuiltCount() const {
    int count = 0;
    for (const auto& world : PlayerWorlds)
        count += world.WorldBuilds.GetBuildCountBuilt();
    return count;
}

void PlayerData::ChangeCoins(int coin) {
    // Must run before playerCoins is read for the target: with a run from 100 to 150 under way,
    // adding 20 then aims at 170, not at a half-way value plus 20.
    coinTween_.Complete();
    coinTween_.Start(playerCoins, playerCoins + coin, [] { PlayerChangeCoinAction.Raise(); });
}

void PlayerData::AddCurrencyDay(int day) {
    currencyDay += day;
    // Keeps the highest day reached, which ResetDays leaves alone.
    if (currencyDay > totalLiveDays) totalLiveDays = currencyDay;
}

}  // namespace eh
