#pragma once

#include <cstdint>

namespace eh {

enum class LoopType {
    Restart,      // every loop runs from the start again
    Yoyo,         // loops run forwards and backwards in turn
    Incremental,  // every loop continues from where the previous one ended
};

enum class RotateMode {
    Fast,           // the shortest way, never more than 180 degrees
    FastBeyond360,  // the Euler angles themselves are tweened, so 720 turns twice
    LocalAxisAdd,   // the angles are added about the object's own axes
};

// The components of a vector a move or scale tween changes; the others follow the target.
enum AxisMask : std::uint8_t { AxisX = 1, AxisY = 2, AxisZ = 4, AxisAll = 7 };

}  // namespace eh
