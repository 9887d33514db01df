/*
 * Turns a camera's node pose and lens settings into view and projection matrices, and uses them to
 * map world points to pixels and pixels to world rays. Both mappings share the same two matrices,
 * so they agree on the flipped z. Enabled cameras sit on a shared live list, which the search for
 * a scene's main camera walks.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Node.h"

namespace eh {

Camera::~Camera() {
    LiveList<Camera>::Remove(this);
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(this);
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : LiveList<Camera>::Items())
        if (camera->isMain && &camera->GetScene() == &scene) return camera;
    return nullptr;
}

glm::mat4 CameraViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
    // GL's eye space looks down -z with +x to the right; the game's camera looks down +z with +x to
    // the right. Flipping z keeps right on the right, so the world is not mirrored; it also flips the
    // triangles' winding, which the renderer accounts for (clockwise front faces).
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The inverse takes world space to camera axes first, then z is negated: a point 5 units ahead
    // ends at eye z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ViewMatrix() const {
    const Node& n = GetNode();
    return CameraViewMatrix(n.Position(), glm::normalize(n.Rotation()));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (aspect <= 0.0f) aspect = 1.0f;
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), aspect, nearClipPlane, farClipPlane);
}

float Camera::VerticalFieldOfView(float aspect) const {
    if (!fieldOfViewOnShorterSide || aspect >= 1.0f || aspect <= 0.0f) return fieldOfView;
    // Half the width at unit distance, divided by the aspect, is half the height: 60 degrees at
    // aspect 0.5 gives 0.577 / 0.5 = 1.155, about 98.2 degrees vertically.
    const float halfAcross = std::tan(glm::radians(fieldOfView) * 0.5f);
    return glm::degrees(2.0f * std::atan(halfAcross / aspect));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * eye;
    // In perspective, w is 0 for points in the camera's own plane; the floor keeps the division
    // finite.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y, -eye.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const {
    const glm::vec2 ndc(screenPoint.x / screenSize.x * 2.0f - 1.0f,
                        1.0f - screenPoint.y / screenSize.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix(screenSize.x / screenSize.y) * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Undo the perspective divide before subtracting, or the two points would not be in world
    // units. The ray starts on the near plane, not at the camera's position.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

}  // namespace eh
