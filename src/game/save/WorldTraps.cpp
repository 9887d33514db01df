/*
 * Saves trap states by type. Updating creates a missing record, while looking one up does not.
 */
#include "game/save/WorldTraps.h"

#include "game/save/RecordList.h"

namespace eh {

void WorldTraps::UpdateTrapData(TrapType trapType, int trapLevel, int trapHealth, bool statsDead) {
    auto& record = FindOrAddRecord(
        playerTraps, [&](const PlayerTrap& t) { return t.TrapType == trapType; },
        [&] { return PlayerTrap{trapType}; });
    record.TrapType = trapType;
    record.TrapLevel = trapLevel;
    record.TrapHealth = trapHealth;
    // Either condition is enough: health 0 with statsDead false is destroyed, and so is health 20
    // with statsDead true.
    record.IsDestructed = statsDead || trapHealth <= 0;
}

PlayerTrap* WorldTraps::GetTrapData(TrapType trapType) {
    return FindRecord(playerTraps, [&](const PlayerTrap& t) { return t.TrapType == trapType; });
}

}  // namespace eh
