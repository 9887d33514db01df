#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Component.h"

namespace eh {

// A noise profile for camera shakes: how far (units, degrees) and how fast (Hz) it wobbles at gain 1.
struct NoiseProfile {
    glm::vec3 positionAmplitude{0.0f};
    glm::vec3 rotationAmplitude{0.0f};  // degrees
    float frequency = 1.0f;
};

// A virtual camera: a pose the real camera can take. It follows and looks at targets; the most
// recently enabled one is live, and the brain on the real camera blends between them.
class VirtualCamera : public Component {
public:
    Node* follow = nullptr;
    Node* lookAt = nullptr;
    glm::vec3 followOffset{0.0f, 8.0f, -7.0f};
    float followDamping = 0.15f;  // seconds to close most of the distance; 0 snaps
    float fieldOfView = 50.0f;

    const NoiseProfile* noiseProfile = nullptr;
    float amplitudeGain = 0.0f;
    float frequencyGain = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The pose this camera asks for now, noise included.
    glm::vec3 PosePosition() const { return position_ + noiseOffset_; }
    glm::quat PoseRotation() const { return rotation_ * noiseRotation_; }
    // Puts the camera where its targets want it at once (used when it becomes live).
    void Snap();

    static VirtualCamera* Live();

private:
    void UpdatePose(float dt, bool snap);
    void UpdateNoise(float dt);

    glm::vec3 position_{0.0f};
    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 noiseOffset_{0.0f};
    glm::quat noiseRotation_{1, 0, 0, 0};
    double noiseTime_ = 0.0;
    bool placed_ = false;
    std::uint64_t liveSince_ = 0;

    static inline std::vector<VirtualCamera*> enabled_;
    static inline std::uint64_t serial_ = 0;
};

// Sits on the real camera: takes the live virtual camera's pose, blending from the previous pose
// over defaultBlend seconds (real time) whenever the live camera changes.
class CameraBrain : public Component {
public:
    float defaultBlend = 0.0f;

    void LateUpdate() override;
    bool IsBlending() const { return blendLeft_ > 0.0f; }
    VirtualCamera* LiveCamera() const { return live_; }

private:
    VirtualCamera* live_ = nullptr;
    glm::vec3 fromPosition_{0.0f};
    glm::quat fromRotation_{1, 0, 0, 0};
    float fromFov_ = 60.0f;
    float blendTotal_ = 0.0f;
    float blendLeft_ = 0.0f;
};

}  // namespace eh
