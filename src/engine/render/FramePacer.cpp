/*
 * Holds a loop to a target rate by sleeping and then yielding until the frame is due, and returns
 * the time measured since the previous call.
 */
#include "engine/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eh {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

double FramePacer::RemainingSeconds(double elapsed, int targetFrameRate) {
    if (targetFrameRate <= 0) return 0.0;
    // At 50 frames per second, 5 ms of work leaves 20 - 5 = 15 ms; a late frame gets 0.
    return std::max(0.0, 1.0 / targetFrameRate - elapsed);
}

float FramePacer::WaitForNextFrame(int targetFrameRate) {
    using Seconds = std::chrono::duration<double>;
    const double elapsed = Seconds(Clock::now() - frameStart_).count();
    const double remaining = RemainingSeconds(elapsed, targetFrameRate);
    // Sleep most of the way (sleeps overshoot), then yield until the moment.
    if (remaining > 0.002) std::this_thread::sleep_for(Seconds(remaining - 0.001));
    // The max only avoids dividing by zero; the loop below ignores `due` when the rate is 0 or
    // less.
    const Clock::time_point due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                                    Seconds(1.0 / std::max(targetFrameRate, 1)));
    while (targetFrameRate > 0 && Clock::now() < due)
        std::this_thread::yield();
    // One clock reading ends this frame and starts the next, so no time falls between two deltas.
    const Clock::time_point now = Clock::now();
    const float delta = static_cast<float>(Seconds(now - frameStart_).count());
    frameStart_ = now;
    return delta;
}

}  // namespace eh
