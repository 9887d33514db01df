#pragma once

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class Node;

// The static events of PlayerController, apart from it, so that raising one needs only this header.
struct PlayerControllerEvents {
    static inline Event<Node*, bool> ChangePlayerPointAction;
    static inline Event<BoosterType> BoostPlayerAction;
    static inline Event<> PlayDamagedEffectAction;  // raised when the hero is hit (the game panel flashes)
};

}  // namespace eh
