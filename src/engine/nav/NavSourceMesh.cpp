#include "engine/nav/NavSourceMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eh {

namespace {

// Corner i of a unit box: bit 0 x, bit 1 y, bit 2 z (0: min side, 1: max side).
std::array<glm::vec3, 8> BoxCorners(const NavBox& box) {
    const float yaw = glm::radians(box.yawDegrees);
    const float c = std::cos(yaw), s = std::sin(yaw);
    const glm::vec3 h = 0.5f * box.size;
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        // The same turn as a node's yaw: +x toward -z for a positive angle.
        corners[i] = box.center + glm::vec3(c * local.x + s * local.z, local.y, -s * local.x + c * local.z);
    }
    return corners;
}

// Faces as corner quads wound counter-clockwise seen from outside (Recast wants that winding for
// the upward normal of a walkable top).
constexpr int kFaces[6][4] = {
    {2, 6, 7, 3},  // top (+y)
    {0, 1, 5, 4},  // bottom
    {0, 4, 6, 2},  // -x
    {1, 3, 7, 5},  // +x
    {0, 2, 3, 1},  // -z
    {4, 5, 7, 6},  // +z
};

class Appender {
public:
    Appender(NavSourceMesh& mesh, float minWalkableNormalY) : mesh_(mesh), minNormalY_(minWalkableNormalY) {}

    void AddBox(const NavBox& box, bool mayWalk) {
        const auto corners = BoxCorners(box);
        const int first = static_cast<int>(mesh_.vertices.size() / 3);
        for (const glm::vec3& p : corners) {
            mesh_.vertices.insert(mesh_.vertices.end(), {p.x, p.y, p.z});
            Grow(p);
        }
        // A box without height is a plane: its top alone.
        const int faceCount = box.size.y > 0.0f ? 6 : 1;
        for (int f = 0; f < faceCount; ++f) {
            AddTriangle(first, corners, kFaces[f][0], kFaces[f][1], kFaces[f][2], mayWalk);
            AddTriangle(first, corners, kFaces[f][0], kFaces[f][2], kFaces[f][3], mayWalk);
        }
    }

private:
    void AddTriangle(int first, const std::array<glm::vec3, 8>& p, int a, int b, int c, bool mayWalk) {
        mesh_.triangles.insert(mesh_.triangles.end(), {first + a, first + b, first + c});
        const glm::vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
        const float len = glm::length(n);
        mesh_.walkable.push_back(mayWalk && len > 0.0f && n.y / len >= minNormalY_);
    }
    void Grow(const glm::vec3& p) {
        if (!any_) {
            mesh_.boundsMin = mesh_.boundsMax = p;
            any_ = true;
            return;
        }
        mesh_.boundsMin = glm::min(mesh_.boundsMin, p);
        mesh_.boundsMax = glm::max(mesh_.boundsMax, p);
    }

    NavSourceMesh& mesh_;
    float minNormalY_;
    bool any_ = false;
};

}  // namespace

NavSourceMesh NavSourceMesh::FromGeometry(const NavGeometry& geometry, float maxSlopeDegrees) {
    NavSourceMesh mesh;
    const std::size_t boxes = geometry.walkable.size() + geometry.obstacles.size();
    mesh.vertices.reserve(boxes * 8 * 3);
    mesh.triangles.reserve(boxes * 12 * 3);
    mesh.walkable.reserve(boxes * 12);
    Appender append(mesh, std::cos(glm::radians(maxSlopeDegrees)) - 1e-4f);
    for (const NavBox& box : geometry.walkable)
        append.AddBox(box, true);
    mesh.walkableMin = mesh.boundsMin;
    mesh.walkableMax = mesh.boundsMax;
    for (const NavBox& box : geometry.obstacles)
        append.AddBox(box, false);
    return mesh;
}

}  // namespace eh
