/*
 * Evaluates keyframed curves and builds the simple ones. The constructor sorts the keys by time,
 * and Evaluate depends on that order for its binary search before Hermite blends the two keys
 * around the requested time. Smooth computes tangents from neighbouring keys, and Linear is Smooth
 * with two points.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace eh {

namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    // Keys at the same time get a flat slope instead of a division by zero.
    return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // Has to precede the blend, where an infinite tangent would yield infinity or NaN. Either side
    // being infinite is enough to make a step.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // The tangents are slopes per unit of time, so dt scales them to the segment. Halfway between
    // values 0 and 10 with dt 2 and both slopes 5, the terms are 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep the order given; Evaluate then uses the last of them
    // from that time on, which makes a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({Keyframe{0, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    return Smooth({Keyframe{time0, value0}, Keyframe{time1, value1}});
}

AnimationCurve AnimationCurve::Smooth(const std::vector<Keyframe>& points) {
    AnimationCurve curve{std::vector<Keyframe>(points)};
    auto& keys = curve.keys_;
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        float tangent = 0;
        if (n >= 2) {
            // At the ends the index stays on the key itself, giving a one-sided slope.
            const Keyframe& before = keys[i == 0 ? 0 : i - 1];
            const Keyframe& after = keys[i + 1 == n ? n - 1 : i + 1];
            tangent = Slope(before, after);
        }
        keys[i].inTangent = tangent;
        keys[i].outTangent = tangent;
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also catches NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave a time strictly between the first and last key, so `after` has a key
    // before it and is not the end.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(after - 1), *after, time);
}

}  // namespace eh
