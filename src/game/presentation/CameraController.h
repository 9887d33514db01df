#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/CameraControllerEvents.h"

namespace eh {

class Camera;

// A simpler driver for a camera of its own: follows a target, or moves and turns to a pose (at once
// or tweened), and switches between perspective and orthographic views.
class CameraController : public Component, public CameraControllerEvents {
public:
    float followSpeed = 10.0f;
    float rotationSpeed = 10.0f;
    float moveDuration = 1.5f;
    float rotateDuration = 1.0f;
    float referenceAspect = 1.77f;
    Camera* camera = nullptr;  // the camera driven; its node moves

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    void SetTarget(Node* target) { target_ = target; }
    void SetCameraPosition(const glm::vec3& position, const glm::vec3& eulerAngles);
    void SetTweenCameraPosition(const glm::vec3& position, const glm::vec3& eulerAngles,
                                std::function<void()> callback);
    void SetOrthographic(bool orthographic);
    void SetOrthographicSize(float size, std::function<void()> callback);

    Node* Target() const { return target_; }

private:
    Node& Moved();
    void CompleteMove();

    Node* target_ = nullptr;
    float orthoSize_ = 5.0f;
};

}  // namespace eh
