#pragma once

#include <glm/glm.hpp>

#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

class Scene;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A camera looking along its node's forward (+z) with the node's up; its node's right (+x) is the
// right of the screen. The scene is filmed by its main camera.
class Camera : public Component, public LiveList<Camera>::Entry {
public:
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees (but see fieldOfViewOnShorterSide)
    // The angle spans the screen's shorter side: vertical on a landscape screen, horizontal on a
    // portrait one, so that a phone held upright sees as much across as one held sideways sees from
    // top to bottom, and not a narrow slice of it.
    bool fieldOfViewOnShorterSide = false;
    float nearClipPlane = 0.3f;
    float farClipPlane = 500.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    bool isMain = true;

    // The first live camera of the scene marked main, or nullptr.
    static Camera* Main(const Scene& scene);

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // The vertical angle used on a screen of that aspect (width / height), degrees.
    float VerticalFieldOfView(float aspect) const;

    // Screen points are in pixels from the top-left corner; the returned z is the distance in front
    // of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
    Ray ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const;

    void OnEnable() override;
    void OnDisable() override;
};

// The view matrix for a camera at `position` with `rotation`, in the game's axes (+z forward).
glm::mat4 CameraViewMatrix(const glm::vec3& position, const glm::quat& rotation);

}  // namespace eh
