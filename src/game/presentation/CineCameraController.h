/*
 * Declares the camera controller and the two records that configure it: one ties a camera type to
 * its virtual camera, the other a shake type to its noise and gains. Both lists are public, so
 * that setup code can fill them before Awake.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/CameraRig.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/CineCameraControllerEvents.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class Camera;

struct CameraSetting {
    CameraType cameraType = CameraType::Game;
    VirtualCamera* virtualCamera = nullptr;
};

// NoiseSettings is not owned here; the profile must outlive every setting and camera that points
// to it.
struct ShakeSetting {
    eh::ShakeType ShakeType = eh::ShakeType::Damaged;
    const NoiseProfile* NoiseSettings = nullptr;
    float AmplitudeGain = 1.0f;
    float FrequencyGain = 1.0f;
};

// Films the scene through preset virtual cameras, one live at a time, and plays shakes through the
// live camera's noise. Every request arrives as a static event.
class CineCameraController : public Component, public CineCameraControllerEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    std::vector<CameraSetting> cameraSettings;
    std::vector<ShakeSetting> shakeProfile;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool ChangeCamera(CameraType type, float blend, std::function<void()> callback);
    bool ChangeCameraTarget(CameraType type, Node* target, FollowType followType);
    bool ChangeCameraPosition(CameraType type, const glm::vec3& position);
    void ChangeCameraOffset(const glm::vec3& offset);
    void PlayShake(eh::ShakeType type, float duration);

    VirtualCamera* Current() const { return current_; }
    // The scene's main camera, found in Awake; null if there was none.
    Camera* CurrencyCamera = nullptr;

private:
    VirtualCamera* Find(CameraType type) const;
    void ResetNoise();
    Routine ShakeRoutine(ShakeSetting setting, float duration);

    // Null until a ChangeCamera call first succeeds.
    VirtualCamera* current_ = nullptr;
    CameraBrain* brain_ = nullptr;
    // The noise between shakes, recorded in Awake after the first switch and written back by
    // ResetNoise.
    const NoiseProfile* defaultNoiseSetting = nullptr;
    float defaultAmplitudeGain = 0.0f;
    float defaultFrequencyGain = 0.0f;
    // The running value of the offset tween, whose address also serves as the tween's key.
    glm::vec3 offsetValue_{0.0f};
    bool offsetTweening_ = false;
};

}  // namespace eh
