#pragma once

namespace eh {

// The size of the screen (the window's drawable area) in pixels, kept by the runner.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace eh
