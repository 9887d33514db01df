/*
 * Builds triangle meshes on the CPU. Triangles are added with three vertices of their own, and
 * Weld afterwards shares the equal ones by rewriting the indices.
 */
#include "engine/render/MeshData.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace eh {

// Indices have 16 bits, so a mesh must stay within 65536 vertices, counted before welding.
std::uint16_t MeshData::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    vertices.push_back({position, normal});
    return static_cast<std::uint16_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    indices.push_back(AddVertex(a.position, a.normal));
    indices.push_back(AddVertex(b.position, b.normal));
    indices.push_back(AddVertex(c.position, c.normal));
}

void MeshData::AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Counter-clockwise corners make this cross product point outwards. The corners must not lie
    // on one line, or there is no normal to normalize.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    AddTriangle({a, n}, {b, n}, {c, n});
}

void MeshData::Weld() {
    // Quantised to 1e-5 so that the same point computed two ways still matches.
    auto key = [](const MeshVertex& v) {
        // Position and normal both count, so corners at one point with different face normals stay
        // separate and hard edges survive.
        std::array<long, 6> k{};
        for (int i = 0; i < 3; ++i) {
            k[i] = std::lround(v.position[i] * 1e5f);
            k[i + 3] = std::lround(v.normal[i] * 1e5f);
        }
        return k;
    };
    std::map<std::array<long, 6>, std::uint16_t> seen;
    std::vector<MeshVertex> welded;
    for (std::uint16_t& index : indices) {
        const MeshVertex& v = vertices[index];
        // A new key gets the next free index; a known one returns the index of the first match.
        // Vertices that no index uses are dropped.
        const auto [it, added] = seen.try_emplace(key(v), static_cast<std::uint16_t>(welded.size()));
        if (added) welded.push_back(v);
        index = it->second;
    }
    vertices = std::move(welded);
}

void MeshData::Bounds(glm::vec3& min, glm::vec3& max) const {
    // An empty mesh leaves the box inverted, with min above max.
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    for (const MeshVertex& v : vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
}

}  // namespace eh
