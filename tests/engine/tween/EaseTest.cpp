/*
 * Checks the easing curves as plain functions of time, with no tween or frame loop involved. A
 * table of points, worked out here from the curve formulas, is compared with EvaluateEase. Further
 * tests look at both ends of the curves, at the flash eases with several flashes, and at curves
 * that leave the range 0 to 1. The first number of EaseShape serves as the overshoot for ordinary
 * eases and as the number of flashes for flash eases, so the shape has to be picked to suit the
 * ease.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

namespace eh {
namespace {

constexpr float kPi = 3.14159265358979f;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Four parabolas, each lifted so that it peaks at 1 or touches it at the seams. 0.3 lies below 1 /
// 2.75 (0.364) and gives 7.5625 * 0.09 = 0.6806; 0.8 falls in the third arc, between 0.727 and
// 0.909, and gives 0.94.
float OutBounceRef(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return 7.5625f * (t - 1.5f / 2.75f) * (t - 1.5f / 2.75f) + 0.75f;
    if (t < 2.5f / 2.75f) return 7.5625f * (t - 2.25f / 2.75f) * (t - 2.25f / 2.75f) + 0.9375f;
    return 7.5625f * (t - 2.625f / 2.75f) * (t - 2.625f / 2.75f) + 0.984375f;
}

// Written out instead of taken from EaseShape, so a changed default there makes the table fail.
// The elastic rows use it as their amplitude too.
const float kBack = 1.70158f;

const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1.0f - std::cos(kPi / 4)},
    {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
    {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(kPi * 0.25f))},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 1.0f - 0.015625f},
    {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
    {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
    {Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)},
    {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, 0.5f * (1.0f - std::sqrt(0.75f))},
    {Ease::InBack, 0.5f, 0.25f * ((kBack + 1) * 0.5f - kBack)},
    {Ease::OutBack, 0.5f, 0.25f * ((kBack + 1) * -0.5f + kBack) + 1.0f},
    {Ease::InOutBack, 0.25f, 0.5f * (0.25f * ((kBack * 1.525f + 1) * 0.5f - kBack * 1.525f))},
    {Ease::OutBounce, 0.3f, OutBounceRef(0.3f)},
    {Ease::OutBounce, 0.8f, OutBounceRef(0.8f)},
    {Ease::InBounce, 0.4f, 1.0f - OutBounceRef(0.6f)},
    {Ease::InOutBounce, 0.25f, 0.5f * (1.0f - OutBounceRef(0.5f))},
    {Ease::InOutBounce, 0.75f, 0.5f * OutBounceRef(0.5f) + 0.5f},
    // Elastic with the shared default amplitude (1.70158) and the default periods 0.3 / 0.45.
    {Ease::OutElastic, 0.5f,
     kBack* std::pow(2.0f, -5.0f) *
             std::sin((0.5f - 0.3f / (2 * kPi) * std::asin(1 / kBack)) * 2 * kPi / 0.3f) +
         1.0f},
    {Ease::InElastic, 0.5f,
     -(kBack* std::pow(2.0f, -5.0f) *
       std::sin((-0.5f - 0.3f / (2 * kPi) * std::asin(1 / kBack)) * 2 * kPi / 0.3f))},
    // One flash: Flash is linear, InFlash/OutFlash/InOutFlash the quadratic curves.
    {Ease::Flash, 0.25f, 0.25f},
    {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},
    {Ease::InOutFlash, 0.25f, 0.125f},
};

TEST(Ease, MatchesTheReferenceCurvesAtKnownPoints) {
    for (const EaseCase& c : kCases) {
        // With the default overshoot of 1.70158 a flash ease would be given a fractional number of
        // flashes, hence the plain 1 for those.
        const EaseShape shape{IsFlashEase(c.ease) ? 1.0f : EaseShape::kDefaultOvershoot, 0.0f};
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, shape), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at t=" << c.t;
    }
}

TEST(Ease, EveryNonFlashEaseStartsAtZeroAndEndsExactlyAtOne) {
    // Walks the enum by number, so it covers just the eases declared from Linear to InOutFlash.
    // The flash eases are included, with one flash.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        const Ease ease = static_cast<Ease>(e);
        const EaseShape shape{IsFlashEase(ease) ? 1.0f : EaseShape::kDefaultOvershoot, 0.0f};
        // Exact comparison on purpose: a rounding residue at either end would leave a finished
        // tween slightly off its value.
        EXPECT_EQ(EvaluateEase(ease, 0.0f, shape), 0.0f) << e;
        EXPECT_EQ(EvaluateEase(ease, 1.0f, shape), 1.0f) << e;
    }
}

TEST(Ease, FlashCountDecidesWhereTheCurveEnds) {
    // Two flashes: up to the end at half time, back to the start at the end.
    const EaseShape two{2.0f, 0.0f};
    // Each of two flashes takes half the time, so 0.25 is half way up the first and 0.75 half way
    // down the second.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, two), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, two), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, two), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, two), 0.0f, 1e-6f);
    // Three flashes end on the end value.
    const EaseShape three{3.0f, 0.0f};
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, three), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 0.5f, two), 1.0f, 1e-6f);
}

TEST(Ease, FlashPowerReshapesTheFlashesButKeepsTheEnd) {
    const EaseShape plain{3.0f, 0.0f};
    for (float power : {1.0f, -1.0f}) {
        const EaseShape weighted{3.0f, power};
        // Checked away from the ends, where the plain curve and the weighted one must differ for
        // either sign of the power.
        EXPECT_NE(EvaluateEase(Ease::Flash, 0.2f, weighted), EvaluateEase(Ease::Flash, 0.2f, plain)) << power;
        EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, weighted), 1.0f, 1e-5f) << power;
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    // By the back formula 0.2 gives 0.04 * (2.70158 * 0.2 - 1.70158), about -0.046; OutBack
    // mirrors this to about 1.046 at 0.8.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
    float highest = 0.0f;
    for (float t = 0.0f; t < 1.0f; t += 0.01f)
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, t));
    EXPECT_GT(highest, 1.0f);
}

}  // namespace
}  // namespace eh
