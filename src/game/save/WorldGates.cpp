/*
 * Saves fence states under their gate and hands out gate records. The two methods differ for a
 * gate without a record: updating appends one to the saved list, while asking for it does not.
 */
#include "game/save/WorldGates.h"

#include "game/save/RecordList.h"

namespace eh {

void WorldGates::UpdateGatesDate(BuildType gateType, const std::vector<FenceState>& fences) {
    auto& gate = FindOrAddRecord(
        playerGates, [&](const PlayerGate& g) { return g.GateType == gateType; },
        [&] {
            return PlayerGate{gateType, 0, {}, {}};
        });
    // Fences missing from the report keep their stored state.
    for (const auto& fence : fences) {
        auto& record = FindOrAddRecord(
            gate.PlayerFences, [&](const PlayerFence& p) { return p.FenceType == fence.fenceType; },
            [&] {
                return PlayerFence{fence.fenceType, 0, false};
            });
        record.Destructed = fence.destructed;
        // A destroyed fence reported with health 40 is stored with 0.
        record.Health = fence.destructed ? 0 : fence.health;
    }
}

PlayerGate& WorldGates::GetGatesData(BuildType gatesType) {
    if (auto* gate = FindRecord(playerGates, [&](const PlayerGate& g) { return g.GateType == gatesType; }))
        return *gate;
    detached_.push_back(PlayerGate{gatesType, 0, {}, {}});
    return detached_.back();
}

}  // namespace eh
