#pragma once

#include <glm/glm.hpp>

namespace eh {

class Camera;

// What an overlay drawn after the 3D scene (the UI) needs to know about the frame.
struct FrameContext {
    int width = 0;  // viewport in pixels
    int height = 0;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    const Camera* camera = nullptr;  // nullptr when the scene has no main camera
    float deltaTime = 0.0f;          // real seconds since the last frame
};

}  // namespace eh
