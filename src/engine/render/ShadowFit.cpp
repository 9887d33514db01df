/*
 * Finds the light's matrix by enclosing the camera's view volume in a sphere around the average of
 * its corners. The sphere's size does not depend on how the camera is turned, so the map keeps its
 * scale, and what movement remains is rounded to whole texels.
 */
#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eh {

ShadowCamera FitShadowCamera(const glm::mat4& cameraViewProjection, const glm::vec3& lightDirection,
                             float reach, int mapSize) {
    const glm::mat4 toWorld = glm::inverse(cameraViewProjection);
    glm::vec3 corners[8];
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the x, y and z side: i = 5 gives (1, -1, 1).
        const glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        const glm::vec4 world = toWorld * ndc;
        corners[i] = glm::vec3(world) / world.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& c : corners)
        radius = std::max(radius, glm::length(c - centre));
    radius = std::ceil(radius);  // a steady size keeps the texel grid steady too

    const glm::vec3 l = glm::normalize(lightDirection);
    const float back = radius + reach;

    // lookAt breaks down when up is parallel to the view direction, as under a nearly vertical
    // light.
    const glm::vec3 up = std::abs(l.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(centre - l * back, centre, up);
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, back + radius);

    // Snap the world origin to a texel so the grid stays put as the centre moves.
    const float texelsPerUnit = mapSize / (2.0f * radius);
    const glm::vec4 origin = projection * view * glm::vec4(0, 0, 0, 1);
    // With a 2048 map, an origin at 0.1 lies at texel 102.4 and is moved back by 0.4 / 1024.
    const glm::vec2 originTexels = glm::vec2(origin) * (mapSize * 0.5f);
    const glm::vec2 snap = (glm::round(originTexels) - originTexels) / (mapSize * 0.5f);
    projection[3][0] += snap.x;
    projection[3][1] += snap.y;
    return {projection * view, 1.0f / texelsPerUnit};
}

}  // namespace eh
