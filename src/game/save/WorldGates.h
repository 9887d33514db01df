#pragma once

#include <deque>
#include <vector>

#include "game/core/BuildResources.h"

namespace eh {

struct PlayerFence {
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
    BuildType GateType = BuildType::None;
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
    // The stored record; for a gate without one, a fresh record of that type kept outside the list,
    // so changes made to it are not saved.
    PlayerGate& GetGatesData(BuildType gatesType);
    void Clear() { playerGates.clear(); }

private:
    std::deque<PlayerGate> detached_;  // a deque keeps handed-out references valid
};

}  // namespace eh
