/*
 * Derives the six clip planes of a view-projection matrix from sums and differences of its rows.
 */
#include "engine/render/Frustum.h"

namespace eh {

Frustum Frustum::FromViewProjection(const glm::mat4& m) {
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum f;
    f.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Unit normals turn the plane equation into a distance comparable with a radius.
    for (glm::vec4& p : f.planes)
        p /= glm::length(glm::vec3(p));
    return f;
}

}  // namespace eh
