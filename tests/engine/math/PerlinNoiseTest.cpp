/*
 * Samples PerlinNoise along a line to check its range, smoothness and variation, then its
 * repeatability and its fixed value at whole coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/PerlinNoise.h"

namespace eh {
namespace {

TEST(PerlinNoise, StaysWithinZeroAndOneAndChangesSmoothly) {
    // Each starts at the opposite end of the range, so the first samples replace them.
    float lowest = 1.0f, highest = 0.0f;
    float previous = PerlinNoise(0.0f, 0.0f);
    // Steps of 0.01 up to 39.99 cross about forty whole coordinates, where a bad join between
    // cells would show as a jump.
    for (int i = 1; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        const float value = PerlinNoise(x, 0.0f);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        EXPECT_LT(std::abs(value - previous), 0.05f) << "at " << x;  // no jumps between close inputs
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        previous = value;
    }
    EXPECT_GT(highest - lowest, 0.3f) << "it must flicker, not stand still";
}

TEST(PerlinNoise, IsRepeatableAndHalfOnWholeCoordinates) {
    EXPECT_EQ(PerlinNoise(3.7f, -1.2f), PerlinNoise(3.7f, -1.2f));
    // Gradient noise is zero at whole coordinates, which lands in the middle of the 0 to 1 range.
    for (const float x : {0.0f, 1.0f, -4.0f, 250.0f})
        EXPECT_FLOAT_EQ(PerlinNoise(x, 0.0f), 0.5f);
}

}  // namespace
}  // namespace eh
