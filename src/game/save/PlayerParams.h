#pragma once

#include <glm/glm.hpp>

namespace eh {

class DataNode;

// The hero's movement and presentation parameters (authored; the values below stand only until
// the data is read).
struct PlayerParams {
    float BaseSpeed = 5.0f;
    float SpeedMultiplier = 0.0f;  // the hero moves at BaseSpeed * SpeedMultiplier + BaseSpeed
    float AnimationSpeedMultiplier = 1.0f;
    glm::vec3 CameraBaseOffset{0.0f, 11.0f, 7.5f};  // behind the hero: the stick drives it along -z
    glm::vec3 CameraMultiplierOffset{0.0f};
    float BaseFog = 0.0f;
    float FogMultiplier = 0.0f;
    float BasePlayerScale = 1.0f;
    float MultiplierPlayerScale = 0.0f;
    float BaseTriggerScale = 1.0f;
    float MultiplierTriggerScale = 0.0f;
    float BasePlayerProgress = 0.0f;
    float MultiplierPlayerProgress = 0.0f;

    float MoveSpeed() const { return BaseSpeed * SpeedMultiplier + BaseSpeed; }

    // Every field is required; the hero must move forward. Throws DataError.
    static PlayerParams FromData(const DataNode& data);
};

}  // namespace eh
