#pragma once

namespace eh {

// The clock of the frame loop. The loop owns it: the window feeds wall-clock deltas, the headless
// runner fixed steps. Game code reads it; only the loop (and tests) write it.
struct Time {
    static inline float deltaTime = 0.0f;  // scaled; fixedDeltaTime inside fixed steps
    static inline float unscaledDeltaTime = 0.0f;
    static inline double time = 0.0;          // scaled seconds since the loop began
    static inline double unscaledTime = 0.0;  // real seconds since the loop began
    static inline double fixedTime = 0.0;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;  // 50 Hz physics
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;
    static inline int targetFrameRate = 120;
    static inline bool inFixedStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = fixedTime = 0.0;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        frameCount = 0;
        targetFrameRate = 120;
        inFixedStep = false;
    }
};

}  // namespace eh
