#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

// Gradient ambient light: from the sky above, the horizon and the ground below.
struct EnviromentLighting {
    glm::vec4 SkyColor{0.6f, 0.7f, 0.8f, 1.0f};
    glm::vec4 EquatorColor{0.45f, 0.45f, 0.45f, 1.0f};
    glm::vec4 GroundColor{0.25f, 0.22f, 0.2f, 1.0f};
};

struct EnviromentFog {
    bool UseFog = false;
    glm::vec4 FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float Density = 0.01f;  // exponential fog density per unit
};

// The look of one phase of the day: the sun, the ambient light, the fog and the sky. Plain data;
// the presentation layer turns it into the renderer's lighting settings.
struct TimesOfDayPreset {
    eh::TimeOfDay TimeOfDay = eh::TimeOfDay::Day;
    float LightIntensity = 1;
    float ShadowStrenght = 0.5f;
    glm::vec3 LightRotation{50, -30, 0};  // Euler degrees of the sun
    glm::vec4 LightColor{1, 1, 1, 1};
    eh::EnviromentLighting EnviromentLighting;
    eh::EnviromentFog EnviromentFog;
    std::string SkyboxMaterial;
    glm::vec4 SkyTopColor{0.45f, 0.65f, 0.9f, 1.0f};  // sky gradient drawn behind the scene
    glm::vec4 SkyHorizonColor{0.8f, 0.85f, 0.9f, 1.0f};

    // The direction the sunlight travels (unit vector): the sun's forward axis.
    glm::vec3 SunDirection() const;

    static TimesOfDayPreset FromData(const DataNode& data);
};

// Per-world settings.
struct WorldSetting {
    WorldType World = WorldType::Basic;
    glm::vec4 TutorialArrowColor{1, 0.85f, 0.2f, 1};
};

}  // namespace eh
