#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "game/core/BuildResources.h"

namespace eh {

struct PlayerFence {
    static constexpr std::string_view JsonKeyField = "FenceType";
    eh::FenceType FenceType = eh::FenceType::First;
    int Health = 0;
    bool Destructed = false;

    template <class F>
    void Fields(F& f) {
        f("FenceType", FenceType);
        f("Health", Health);
        f("Destructed", Destructed);
    }
};

struct PlayerGate {
    static constexpr std::string_view JsonKeyField = "GateType";
    BuildType GateType = BuildType::Armory;
    int GatesLevel = 0;
    BuildResources RepairResources;
    std::vector<PlayerFence> PlayerFences;

    template <class F>
    void Fields(F& f) {
        f("GateType", GateType);
        f("GatesLevel", GatesLevel);
        f("RepairResources", RepairResources);
        f("PlayerFences", PlayerFences);
    }
};

// The state one fence section reports to the gate record.
struct FenceState {
    FenceType fenceType = FenceType::First;
    int health = 0;
    bool destructed = false;
};

class WorldGates {
public:
    std::vector<PlayerGate> playerGates;

    template <class F>
    void Fields(F& f) {
        f("playerGates", playerGates);
    }

    // Stores each fence's state (health 0 when destroyed) under the gate's record.
    void UpdateGatesDate(BuildType gateType, const std::vector<FenceState>& fences);
    // The stored record; for a gate without one, a new record of that type outside the list, so
    // changes made to it are not saved. Every such call hands out a new record: nothing written
    // into an earlier one shows.
    PlayerGate& GetGatesData(BuildType gatesType);
    void Clear() { playerGates.clear(); }

private:
    // Records handed out for gates without one; a deque keeps the references valid. Gates ask when
    // they load, so this grows by a record or two per world load.
    std::deque<PlayerGate> detached_;
};

}  // namespace eh
