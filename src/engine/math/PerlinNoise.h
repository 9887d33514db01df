#pragma once

namespace eh {

// Two-dimensional gradient noise, smooth and repeatable, from 0 to 1 (0.5 on whole coordinates).
// Neighbouring inputs give neighbouring values, so a clock fed in slowly makes a gentle flicker.
float PerlinNoise(float x, float y);

}  // namespace eh
