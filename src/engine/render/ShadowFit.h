#pragma once

#include <glm/glm.hpp>

namespace eh {

struct ShadowCamera {
    glm::mat4 viewProjection{1.0f};
    float texelWorldSize = 0.0f;  // the width of one shadow-map texel in world units
};

// An orthographic light camera covering the given view volume (the camera's, cut off where shadows
// end) and reaching `reach` units further towards the sun for casters outside the view. The frame is
// snapped to whole texels so that shadows do not shimmer while the camera moves.
ShadowCamera FitShadowCamera(const glm::mat4& cameraViewProjection, const glm::vec3& lightDirection,
                             float reach, int mapSize);

}  // namespace eh
