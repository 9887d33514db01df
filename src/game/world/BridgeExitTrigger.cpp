/*
 * Counts a crossing when the player leaves one end's trigger while the shared bridge still holds a
 * different side, then stores this end's side there, so leaving the same end twice in a row counts
 * at most once.
 */
#include "game/world/BridgeExitTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/ads/Metrica.h"
#include "game/core/Tags.h"
#include "game/world/BridgeZone.h"

namespace eh {

void BridgeExitTrigger::OnTriggerExit(Collider& other) {
    if (other.GetNode().tag != Tags::Player()) return;
    PlayerExit();
}

void BridgeExitTrigger::PlayerExit() {
    if (!parentBridge) return;
    ZoneVariant& entry = parentBridge->EntryFromLocation;
    if (entry != ZoneVariant::None && entry != toZone) {
        ++crossings;
        if (sendMetric) Metrica::ChangeIsland(ToString(toZone), locationIndex);
        entry = ZoneVariant::None;
    }
    if (entry == ZoneVariant::None) entry = toZone;
}

}  // namespace eh
