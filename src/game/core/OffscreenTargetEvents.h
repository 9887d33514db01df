#pragma once

#include "engine/runtime/Event.h"

namespace eh {

class Node;

// Markers of things the player should find when they are out of sight (monsters in play). The HUD
// draws an arrow at the screen's edge for every marked node that is off screen.
struct OffscreenTargetEvents {
    static inline Event<Node*> AddOffscreenTargetAction;
    static inline Event<Node*> RemoveOffscreenTargetAction;
};

}  // namespace eh
