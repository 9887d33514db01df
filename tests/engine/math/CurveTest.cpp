/*
 * Evaluates animation curves at times whose values can be worked out by hand. Between two keys the
 * curve is a cubic shaped by the keys' tangents; before the first and after the last key it keeps
 * the end value, and without keys it is 0.
 */
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace eh {
namespace {

// One row of the table: the curve, the time asked for and the value due, with a name to find a
// failing row by.
struct CurvePoint {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// As a tangent it marks a step, where the value is held instead of blended.
const float kInfinity = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, EvaluatesKnownPoints) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 10, 20);
    // Flat tangents at both ends: the smoothstep 3s^2 - 2s^3.
    const AnimationCurve ease({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}});
    const AnimationCurve hill = AnimationCurve::Smooth({Keyframe{0, 0}, Keyframe{1, 1}, Keyframe{2, 0}});
    // The first key leaves with an infinite tangent, so its value 1 holds right up to the second
    // key. At time 1 itself the value is already 5.
    const AnimationCurve step({Keyframe{0, 1, 0, kInfinity}, Keyframe{1, 5, 0, 0}});
    // The line climbs 20 in 10, so 2.5 gives 5. The ease at 0.25 gives 3/16 - 2/64 = 0.15625. The
    // last row passes its keys in the wrong order and must still give the midpoint, 10.
    const CurvePoint cases[] = {
        {"line before the first key", line, -5, 0},
        {"line at the first key", line, 0, 0},
        {"line a quarter in", line, 2.5f, 5},
        {"line at the last key", line, 10, 20},
        {"line after the last key", line, 15, 20},
        {"ease midway", ease, 0.5f, 0.5f},
        {"ease a quarter in", ease, 0.25f, 0.15625f},
        {"hill at its top", hill, 1, 1},
        // End tangent 1, top tangent 0: 0.125 * 1 + 0.5 * 1.
        {"hill halfway up", hill, 0.5f, 0.625f},
        {"hill halfway down", hill, 1.5f, 0.625f},
        {"step holds the left value", step, 0.99f, 1},
        {"step reaches the right key", step, 1, 5},
        {"constant anywhere", AnimationCurve::Constant(3), -100, 3},
        {"constant far out", AnimationCurve::Constant(3), 1e9f, 3},
        {"no keys", AnimationCurve(), 4, 0},
        {"keys are sorted", AnimationCurve({Keyframe{10, 20, 2, 2}, Keyframe{0, 0, 2, 2}}), 5, 10},
    };
    for (const CurvePoint& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, KeysWithTheSameTimeJumpWithoutDividingByZero) {
    const AnimationCurve jump(
        {Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}, Keyframe{1, 3, 0, 0}, Keyframe{2, 3, 0, 0}});
    EXPECT_NEAR(jump.Evaluate(0.5f), 0.5f, 1e-5f);
    // At the shared time the later of the two keys wins, so the value is 3 and not 1. The segment
    // between them has no length to divide by.
    EXPECT_FLOAT_EQ(jump.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(jump.Evaluate(1.5f), 3.0f);
}

}  // namespace
}  // namespace eh
