#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Node;

// The body of one building level, built from its template. Every reference is optional.
class BuildBody : public Component {
public:
    Node* LeftGatesPivot = nullptr;
    Node* RightGatesPivot = nullptr;
    // The conveyor platform of a workbench whose texture offset scrolls while it works.
    Node* MeshRendererPlatfrom = nullptr;
    int PlatfromMoveMaterialIndex = 0;
    // Spins while a workbench works.
    Node* RotateObject = nullptr;
    // The scrolled texture offset of the platform (the renderer reads it).
    float platformOffsetX = 0.0f;
    float platformOffsetY = 0.0f;
};

class BuildBodyGates : public BuildBody {};

}  // namespace eh
