/*
 * Blends two lighting moods and converts authored sun angles to a direction. Lerp mixes most
 * values linearly, but turns the sun along an arc and treats missing fog as fog of zero opacity,
 * so that neither jumps during a cross-fade.
 */
#include "engine/render/LightingSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rotation.h"

namespace eh {

namespace {
// Both directions must be nonzero, since they are normalized first. At 90 degrees apart and t =
// 0.5 each one gets the weight sin(45) / sin(90), about 0.707.
glm::vec3 SlerpDirection(const glm::vec3& a, const glm::vec3& b, float t) {
    const glm::vec3 na = glm::normalize(a), nb = glm::normalize(b);
    // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
    const float cosAngle = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    // Near 0 and near pi the sine is almost zero, so the division below would break down; both
    // cases leave early.
    if (angle < 1e-4f) return nb;
    if (angle > 3.14159f - 1e-3f) {
        // Opposite directions: go around through any perpendicular.
        glm::vec3 axis = glm::cross(na, glm::vec3(0, 1, 0));
        // The first cross product vanishes when na points along the y axis, so the x axis takes
        // over.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(na, glm::vec3(1, 0, 0));
        axis = glm::normalize(axis);
        const float phi = angle * t;
        return glm::normalize(na * std::cos(phi) + axis * std::sin(phi));
    }
    const float s = std::sin(angle);
    return glm::normalize(na * (std::sin((1.0f - t) * angle) / s) + nb * (std::sin(t * angle) / s));
}

float EffectiveFogOpacity(const LightingSettings& s) {
    return s.fogEnabled ? s.fogOpacity : 0.0f;
}
}  // namespace

LightingSettings Lerp(const LightingSettings& a, const LightingSettings& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](const auto& x, const auto& y) { return x * (1.0f - t) + y * t; };
    LightingSettings r;
    r.sunDirection = SlerpDirection(a.sunDirection, b.sunDirection, t);
    r.sunColor = mix(a.sunColor, b.sunColor);
    r.sunIntensity = mix(a.sunIntensity, b.sunIntensity);
    r.shadowStrength = mix(a.shadowStrength, b.shadowStrength);
    r.ambientSky = mix(a.ambientSky, b.ambientSky);
    r.ambientEquator = mix(a.ambientEquator, b.ambientEquator);
    r.ambientGround = mix(a.ambientGround, b.ambientGround);

    // A fogless side keeps the other side's fog shape so that only its strength changes.
    const LightingSettings& shapeA = a.fogEnabled ? a : b;
    // If only b has fog, both shapes refer to b, and its colour and distances stay constant
    // throughout the blend.
    const LightingSettings& shapeB = b.fogEnabled ? b : a;
    r.fogEnabled = a.fogEnabled || b.fogEnabled;
    r.fogMode = t < 0.5f ? shapeA.fogMode : shapeB.fogMode;
    r.fogColor = mix(shapeA.fogColor, shapeB.fogColor);
    r.fogDensity = mix(shapeA.fogDensity, shapeB.fogDensity);
    r.fogStart = mix(shapeA.fogStart, shapeB.fogStart);
    r.fogEnd = mix(shapeA.fogEnd, shapeB.fogEnd);
    // From no fog to opacity 0.8, t = 0.25 gives 0.2. At a fogless end fogEnabled remains true,
    // with opacity 0.
    r.fogOpacity = mix(EffectiveFogOpacity(a), EffectiveFogOpacity(b));
    r.skyColor = mix(a.skyColor, b.skyColor);
    return r;
}

glm::vec3 SunDirectionFromEuler(const glm::vec3& degrees) {
    return glm::normalize(EulerToQuat(degrees) * glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace eh
