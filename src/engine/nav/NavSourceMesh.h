#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/NavGeometry.h"

namespace eh {

// The triangles a navigation mesh is voxelised from. Tops of walkable boxes gentle enough to walk are
// walkable; everything else (sides, undersides, every face of an obstacle) only blocks, so that the
// tops of rocks and buildings never become islands of their own.
struct NavSourceMesh {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;   // three vertex indices each
    std::vector<bool> walkable;   // one per triangle
    glm::vec3 boundsMin{0.0f};    // of everything
    glm::vec3 boundsMax{0.0f};
    glm::vec3 walkableMin{0.0f};  // of the walkable boxes: where tiles are needed
    glm::vec3 walkableMax{0.0f};

    static NavSourceMesh FromGeometry(const NavGeometry& geometry, float maxSlopeDegrees);
    int TriangleCount() const { return static_cast<int>(walkable.size()); }
};

}  // namespace eh
