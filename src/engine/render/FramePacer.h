#pragma once

#include <chrono>

namespace eh {

// Holds the loop to a frame rate by sleeping out the rest of each frame, and measures the wall-clock
// delta between frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    FramePacer();
    // Waits until 1/targetFrameRate has passed since the previous frame began (no wait when the
    // rate is 0 or less), then returns the seconds since then.
    float WaitForNextFrame(int targetFrameRate);

    // The wait needed after `elapsed` seconds of work for a frame at `targetFrameRate`.
    static double RemainingSeconds(double elapsed, int targetFrameRate);

private:
    Clock::time_point frameStart_;
};

}  // namespace eh
