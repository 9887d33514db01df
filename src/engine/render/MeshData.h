#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace eh {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// A triangle mesh on the CPU. Triangles wind counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    // A flat-shaded triangle (the normal of its face).
    void AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    std::uint16_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    // Merges vertices with the same position and normal, so that each is shaded once per draw.
    void Weld();
    // The smallest box around every vertex.
    void Bounds(glm::vec3& min, glm::vec3& max) const;
};

}  // namespace eh
