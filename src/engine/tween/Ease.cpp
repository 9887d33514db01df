/*
 * Turns a time between 0 and 1 into eased progress. EvaluateEase() handles the ends and passes the
 * rest to EvaluateInterior(), which computes simple curves in place and calls helpers for the
 * bounce, elastic, back and flash families. The two shape parameters change meaning by family:
 * overshootOrAmplitude is the elastic amplitude, the back overshoot or the number of flashes, and
 * period is the elastic period or the flash power. Elastic and back results can leave the 0 to 1
 * range.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eh {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    // OutBounce mirrored in both time and value, so the small bounces come first.
    return 1.0f - OutBounce(1.0f - t);
}

// The phase shift of an elastic wave; amplitudes below 1 are raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is changed through the reference because the caller's formula must use the
    // raised value too. The shift makes amplitude * sin(shift * 2 pi / period) equal 1, which lets
    // the wave meet its end value; for amplitude 1 that is a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A period of 0 would divide by zero below, so it selects the default.
    if (period == 0.0f) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    // Time now runs from -1 to 0, so the power of two grows from 2^-10 to 1 and the swings widen
    // towards the end.
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period == 0.0f) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period == 0.0f) period = 0.3f * 1.5f;
    const float s = ElasticShift(amplitude, period);
    // Time is stretched to -1 to 1, with growing swings before 0 and fading ones after it. Both
    // branches give 0.5 at 0, so the halves join.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f)
        return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1.0f;
}

// For a positive s the curve is below 0 until t = s / (s + 1). With s = 1 and t = 0.25 it gives
// 0.0625 * (0.5 - 1) = -0.03125.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
// Equals 1 - InBack(1 - t, s), so a positive s overshoots above 1 near the end.
float OutBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t, float s) {
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    // The second half runs from -1 to 0; at -1 the formula gives 0.5 whatever s is, which is where
    // the first half ends.
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Flash family: the time is cut into `flashes` steps that run alternately forwards and backwards;
// each step is shaped by the base curve and the power (period) weights later steps down (> 0) or up
// (< 0).
enum class FlashShape { Linear, In, Out, InOut };

// Expects the position within one step, 0 to 1; each shape maps 0 to 0 and 1 to 1, so neighbouring
// steps join.
float FlashStepCurve(FlashShape shape, float x) {
    switch (shape) {
        case FlashShape::Linear:
            return x;
        case FlashShape::In:
            return x * x;
        case FlashShape::Out:
            return -x * (x - 2.0f);
        case FlashShape::InOut:
            x *= 2.0f;
            if (x < 1.0f) return 0.5f * x * x;
            x -= 1.0f;
            return -0.5f * (x * (x - 2.0f) - 1.0f);
    }
    return x;
}

float WeightFlash(float flashes, float power, int stepIndex, float direction, float res) {
    float easedRes = 0.0f;
    float finalDecimals = 0.0f;
    // An odd step running backwards weighs like the next one, so the back ease is not clamped.
    const int whole = static_cast<int>(flashes);
    if (direction > 0.0f && whole % 2 == 0) {
        ++stepIndex;
    } else if (direction < 0.0f && whole % 2 != 0) {
        ++stepIndex;
    }
    // A positive power fades the flashes. With 4 flashes and power 1, steps 1 and 2 peak at 0.5
    // and steps 3 and 4 at 0. With an odd count the low points rise instead: with 5 flashes the
    // one between steps 2 and 3 is 3/5 = 0.6, and the last is 1.
    if (power > 0.0f) {
        const float truncated = std::trunc(flashes);
        finalDecimals = flashes - truncated;
        if (std::fmod(truncated, 2.0f) > 0.0f) finalDecimals = 1.0f - finalDecimals;
        finalDecimals = finalDecimals * static_cast<float>(stepIndex) / flashes;
        easedRes = res * (flashes - static_cast<float>(stepIndex)) / flashes;
    } else if (power < 0.0f) {
        power = -power;
        // A negative power lets the peaks grow: with 4 flashes and power -1, steps 1 and 2 peak at
        // 0.5 and steps 3 and 4 at 1.
        easedRes = res * static_cast<float>(stepIndex) / flashes;
    }
    res += (easedRes - res) * power + finalDecimals;
    return res > 1.0f ? 1.0f : res;
}

float EvaluateFlash(FlashShape shape, float t, float flashes, float power) {
    if (flashes < 1.0f) flashes = 1.0f;
    // Steps count from 1, which needs t above 0. With t = 0.3125 and 4 flashes, 1.25 rounds up to
    // step 2, which runs backwards; local becomes 0.0625 - 0.25 = -0.1875, and the curve is read
    // at 0.75.
    const int stepIndex = static_cast<int>(std::ceil(t * flashes));
    const float stepDuration = 1.0f / flashes;
    float local = t - stepDuration * static_cast<float>(stepIndex - 1);
    const float direction = (stepIndex % 2 != 0) ? 1.0f : -1.0f;
    if (direction < 0.0f) local -= stepDuration;
    const float res = FlashStepCurve(shape, local * direction / stepDuration);
    return WeightFlash(flashes, power, stepIndex, direction, res);
}

float EvaluateInterior(Ease ease, float t, const EaseShape& shape) {
    const float s = shape.overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        // In the InOut power curves the first-half factors 2, 4, 8 and 16 make that half reach
        // exactly 0.5 at t = 0.5, where the second half takes over.
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -0.5f * ((2.0f * t - 1.0f) * (2.0f * t - 3.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        // The formula alone would start at 2^-10, about 0.001, and OutExpo would end as far below
        // 1; EvaluateEase() supplies the exact ends.
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            // The root needs t no larger than 1, which EvaluateEase() ensures.
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            const float v = u - 2.0f;
            return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, s, shape.period);
        case Ease::OutElastic:
            return OutElastic(t, s, shape.period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, shape.period);
        case Ease::InBack:
            return InBack(t, s);
        case Ease::OutBack:
            return OutBack(t, s);
        case Ease::InOutBack:
            return InOutBack(t, s);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
            return EvaluateFlash(FlashShape::Linear, t, s, shape.period);
        case Ease::InFlash:
            return EvaluateFlash(FlashShape::In, t, s, shape.period);
        case Ease::OutFlash:
            return EvaluateFlash(FlashShape::Out, t, s, shape.period);
        case Ease::InOutFlash:
            return EvaluateFlash(FlashShape::InOut, t, s, shape.period);
    }
    // Reached only for a value outside the cases above, which is then treated as linear.
    return t;
}

}  // namespace

bool IsFlashEase(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

float EvaluateEase(Ease ease, float t, const EaseShape& shape) {
    if (t <= 0.0f) return 0.0f;
    // Flash eases are still computed at t = 1 because their end depends on the count: with power
    // 0, an even number of flashes ends back at 0 and an odd one at 1. For them a larger t is
    // lowered to 1 next.
    if (t >= 1.0f && !IsFlashEase(ease)) return 1.0f;
    if (t > 1.0f) t = 1.0f;
    return EvaluateInterior(ease, t, shape);
}

}  // namespace eh
