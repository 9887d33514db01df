#pragma once

#include <glm/glm.hpp>

namespace eh {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Everything that sets the mood of a frame: the sun, the ambient light, the fog and the sky.
// The game sets it per time of day and cross-fades with Lerp.
struct LightingSettings {
    // The direction the sunlight travels (from the sun towards the ground).
    glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.5f, -1.0f, -0.35f));
    glm::vec3 sunColor{0.85f, 0.8f, 0.7f};
    float sunIntensity = 1.0f;
    float shadowStrength = 0.6f;  // 0: shadows invisible, 1: shadowed areas get ambient light only

    // Ambient light from above, from the horizon and from below, blended by the surface's normal.
    glm::vec3 ambientSky{0.5f, 0.55f, 0.65f};
    glm::vec3 ambientEquator{0.4f, 0.4f, 0.42f};
    glm::vec3 ambientGround{0.3f, 0.27f, 0.25f};

    bool fogEnabled = true;
    FogMode fogMode = FogMode::Linear;
    glm::vec3 fogColor{0.7f, 0.8f, 0.9f};
    float fogDensity = 0.02f;  // exponential modes
    float fogStart = 40.0f;    // linear mode
    float fogEnd = 120.0f;
    float fogOpacity = 1.0f;  // how far the fog may cover a surface; cross-fades fade fog in and out

    glm::vec3 skyColor{0.55f, 0.75f, 0.95f};  // the clear colour behind everything

    // Uniform ambient light of one colour.
    void SetAmbient(const glm::vec3& color) { ambientSky = ambientEquator = ambientGround = color; }
};

// a at t = 0, b at t = 1. A side without fog fades its fog out rather than switching it off; the fog
// mode switches to b's halfway; the sun turns along the sphere.
LightingSettings Lerp(const LightingSettings& a, const LightingSettings& b, float t);

// The direction of a sun turned by Euler angles in degrees (as designers author a light's rotation):
// the light shines along the turned forward axis.
glm::vec3 SunDirectionFromEuler(const glm::vec3& degrees);

}  // namespace eh
