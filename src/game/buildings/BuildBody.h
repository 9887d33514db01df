#pragma once

#include <vector>

#include "engine/runtime/Component.h"

namespace eh {

class Node;

// The body of one building level, built from its template. Every reference is optional.
class BuildBody : public Component {
public:
    Node* LeftGatesPivot = nullptr;
    Node* RightGatesPivot = nullptr;
    // The conveyor platform of a workbench whose texture offset scrolls while it works. Bodies are
    // drawn without textures, so the platform's children (its slats) carry the pattern: they move
    // along the platform's x axis by `platformStep` for every unit of offset, wrapping at its ends.
    Node* MeshRendererPlatfrom = nullptr;
    int PlatfromMoveMaterialIndex = 0;
    float platformStep = 0.4f;
    // Spins while a workbench works.
    Node* RotateObject = nullptr;
    // The scrolled texture offset of the platform.
    float platformOffsetX = 0.0f;
    float platformOffsetY = 0.0f;

    // Moves the platform's slats to the current offset.
    void ScrollPlatform();

private:
    std::vector<float> slatRestX_;
};

class BuildBodyGates : public BuildBody {};

}  // namespace eh
