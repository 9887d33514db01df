#pragma once

#include <glm/glm.hpp>

namespace eh {

struct ShadowCamera {
    glm::mat4 viewProjection{1.0f};
    float texelWorldSize = 0.0f;  // the width of one shadow-map texel in world units
};

// An orthographic light camera covering the part of the view frustum up to `distance`, reaching back
// towards the sun far enough to include every caster in [casterMin, casterMax]. The frame is snapped
// to whole texels so that shadows do not shimmer while the camera moves.
ShadowCamera FitShadowCamera(const glm::mat4& cameraViewProjectionToDistance, const glm::vec3& lightDirection,
                             const glm::vec3& casterMin, const glm::vec3& casterMax, int mapSize);

}  // namespace eh
