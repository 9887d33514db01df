#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class BridgeZone;
class Collider;

// One end of a bridge. When the hero leaves its volume having come onto the bridge from the other
// island, the crossing is reported; the bridge then remembers this side as the one the hero came from.
class BridgeExitTrigger : public Component {
public:
    BridgeZone* parentBridge = nullptr;
    bool sendMetric = true;
    ZoneVariant toZone = ZoneVariant::Tree;  // the island on this end's side
    int locationIndex = 0;

    // Crossings reported by this end in this run.
    int crossings = 0;

    void PlayerExit();
    void OnTriggerExit(Collider& other) override;
};

}  // namespace eh
