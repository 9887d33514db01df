#pragma once

#include <functional>

#include "engine/runtime/Scene.h"

namespace eh {

struct HeadlessResult {
    int frames = 0;
    double wallSeconds = 0.0;
};

// Runs the frame loop with a fixed step as fast as the CPU allows, for `frames` frames or until
// `finished` says so (checked after each frame).
HeadlessResult RunHeadless(Scene& scene, int frames, float dt, const std::function<bool()>& finished = {});

}  // namespace eh
