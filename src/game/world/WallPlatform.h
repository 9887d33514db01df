#pragma once

#include "game/core/Enums.h"

namespace eh {

class Node;

// The wall on one side of a zone: a node carrying a solid collider, active while the wall stands.
struct WallPlatform {
    Anchor ColliderAnchor = Anchor::Bottom;
    Node* ColliderWall = nullptr;
};

}  // namespace eh
