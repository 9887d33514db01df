#pragma once

#include "engine/runtime/Scene.h"

namespace eh::test {

// Ticks the scene in fixed steps until the seconds have passed.
inline void TickFor(Scene& scene, float seconds, float step) {
    for (float t = 0; t < seconds - 1e-4f; t += step)
        scene.Tick(step);
}

// Ticks the scene in fixed steps until the predicate holds; false when it never did within the time.
template <class F>
bool TickUntil(Scene& scene, F done, float seconds, float step) {
    for (float t = 0; t < seconds; t += step) {
        if (done()) return true;
        scene.Tick(step);
    }
    return done();
}

}  // namespace eh::test
