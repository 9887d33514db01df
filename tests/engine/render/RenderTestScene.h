#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Scene.h"

namespace eh::test {

// A small lit scene seen from behind and above: a green ground, a red box to the left (-x), a blue
// sphere to the right (+x), a yellow cone behind them, with a main camera looking along +z.
struct RenderTestScene {
    RenderTestScene();

    Scene scene;
    Node* camera = nullptr;
    Node* redBox = nullptr;
    Node* blueSphere = nullptr;
};

}  // namespace eh::test
