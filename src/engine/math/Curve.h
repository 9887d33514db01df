#pragma once

#include <initializer_list>
#include <vector>

namespace eh {

// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent makes the
// segment a step that holds the left value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframed float curve: cubic Hermite between keys, the end values held outside the keys.
// Authored curves are read with CurveFromData (engine/storage/CurveData.h).
class AnimationCurve {
public:
    AnimationCurve() = default;                           // no keys: evaluates to 0
    explicit AnimationCurve(std::vector<Keyframe> keys);  // keys are sorted by time
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    // Through the points (time, value) with smooth tangents: at an inner key the slope between its
    // two neighbours, at an end key the slope to its neighbour (so two points make a straight line).
    static AnimationCurve Smooth(const std::vector<Keyframe>& points);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eh
