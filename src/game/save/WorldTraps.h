/*
 * Defines the saved state of traps and the list that holds it, one record per trap type as
 * UpdateTrapData fills it. Level, health and the destroyed flag are written together by that
 * method.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/save/CollectedResource.h"

namespace eh {

struct PlayerTrap {
    static constexpr std::string_view JsonKeyField = "TrapType";
    eh::TrapType TrapType = eh::TrapType::Trap_01;
    int TrapLevel = 0;
    bool IsDestructed = false;
    int TrapHealth = 0;
    // UpdateTrapData does not touch this, so it survives changes of level and health.
    eh::CollectedResource CollectedResource;

    template <class F>
    void Fields(F& f) {
        f("TrapType", TrapType);
        f("TrapLevel", TrapLevel);
        f("IsDestructed", IsDestructed);
        f("TrapHealth", TrapHealth);
        f("CollectedResource", CollectedResource);
    }
};

class WorldTraps {
public:
    std::vector<PlayerTrap> playerTraps;

    template <class F>
    void Fields(F& f) {
        f("playerTraps", playerTraps);
    }

    // A trap counts as destroyed when its stats are dead or its health is 0 or less.
    void UpdateTrapData(TrapType trapType, int trapLevel, int trapHealth, bool statsDead);
    // Null when the trap has no record. The pointer leads into the list and must not be kept once
    // a trap is added or the list is cleared.
    PlayerTrap* GetTrapData(TrapType trapType);
    void Clear() { playerTraps.clear(); }
};

}  // namespace eh
