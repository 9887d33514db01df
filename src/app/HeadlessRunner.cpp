/*
 * Ticks a scene with a fixed step and reports the frames done and the real time they took.
 */
#include "app/HeadlessRunner.h"

#include <chrono>

namespace eh {

HeadlessResult RunHeadless(Scene& scene, int frames, float dt, const std::function<bool()>& finished) {
    HeadlessResult result;
    const auto start = std::chrono::steady_clock::now();
    // Zero frames means no limit, but only if `finished` can end the run; otherwise nothing ticks.
    while (result.frames < frames || (frames == 0 && finished)) {
        scene.Tick(dt);
        ++result.frames;
        if (finished && finished()) break;
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace eh
