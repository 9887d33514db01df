#pragma once

#include <glm/glm.hpp>

namespace eh {

struct FrameContext;
class Camera;

// The viewport and camera the UI is drawn and hit-tested with. Pixels count from the top-left corner.
struct UiView {
    glm::vec2 size{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 inverseViewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};  // world directions of the screen's right and up
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};

    static UiView FromFrame(const FrameContext& frame);
    // For hit-testing without a renderer (headless runs): the camera's view of a viewport.
    static UiView FromCamera(const Camera& camera, glm::vec2 viewportSize);
    static UiView Make(glm::vec2 viewportSize, const glm::mat4& view, const glm::mat4& projection);

    // Screen pixel (top-left origin) of a world point; z is the clip w (> 0 in front of the camera).
    glm::vec3 WorldToPixel(const glm::vec3& world) const;
    // The ray through a pixel: a point on the near plane and a unit direction.
    void PixelRay(glm::vec2 pixel, glm::vec3& origin, glm::vec3& direction) const;
};

}  // namespace eh
