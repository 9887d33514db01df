#pragma once

#include <array>
#include <glm/glm.hpp>

namespace eh {

// The six planes of a view-projection's clip volume, for sphere tests.
struct Frustum {
    std::array<glm::vec4, 6> planes{};  // xyz normal pointing inside, w distance

    static Frustum FromViewProjection(const glm::mat4& viewProjection);
    bool IntersectsSphere(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// What a frame can see: the camera's volume and the sun's shadow volume. Primitives outside both are
// left out of the draw list.
struct FrameCulling {
    Frustum view;
    Frustum shadow;
    bool shadows = true;  // false: no primitive is needed for the shadow pass
};

}  // namespace eh
