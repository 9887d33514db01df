/*
 * Builds the triangle meshes of the primitive shapes from code. The shape builders compute
 * positions and normals and hand their triangles to AddOriented or AddFlatFacingOut, which settle
 * the winding, so a builder need not care which way a triangle turns. Shapes that do not fill the
 * unit box by themselves (capsule, torus, rock) pass through FitToUnitBox last. BuildMeshKind
 * turns a mesh kind number back into a shape or a rock variant and welds the result.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>
#include <utility>
#include <vector>

namespace eh {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Adds a triangle so that it winds counter-clockwise seen from the side its normals point to.
void AddOriented(MeshData& mesh, MeshVertex a, MeshVertex b, MeshVertex c) {
    // The summed normals pick the side, so corners with different smooth normals still give one
    // answer. The renderer culls back faces, so a triangle wound the wrong way would vanish.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

// A flat triangle facing away from `inside`.
void AddFlatFacingOut(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, const glm::vec3& inside) {
    // The side is judged from the triangle's centre as seen from `inside`, so `inside` must lie
    // behind the plane of each face. All three corners get the same normal, which gives the
    // faceted look. The triangle must have some area, or there is no direction to normalise.
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    n = glm::normalize(n);
    mesh.AddTriangle({a, n}, {b, n}, {c, n});
}

// Split along the a-c diagonal, so the corners must follow the quad's outline, in either
// direction.
void AddSmoothQuad(MeshData& mesh, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
                   const MeshVertex& d) {
    AddOriented(mesh, a, b, c);
    AddOriented(mesh, a, c, d);
}

// Scales and centres the mesh into the unit box, keeping normals perpendicular to the surface.
void FitToUnitBox(MeshData& mesh) {
    glm::vec3 min, max;
    mesh.Bounds(min, max);
    const glm::vec3 centre = (min + max) * 0.5f;
    // An extent below 1e-6 counts as 1e-6, so a flat mesh does not divide by zero.
    const glm::vec3 scale = 1.0f / glm::max(max - min, glm::vec3(1e-6f));
    for (MeshVertex& v : mesh.vertices) {
        v.position = (v.position - centre) * scale;
        // Normals scale inversely to positions. The capsule is built 2 units high, so its y scale
        // is 0.5: positions are halved in y while the normal's y is doubled before normalising.
        v.normal = glm::normalize(v.normal / scale);
    }
}

// Angle 0 lies on +X and a quarter turn on +Z. With radius 1 and y 0 the result doubles as an
// outward unit normal.
glm::vec3 Ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

MeshData Box() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // u and v are half-edges along the other two axes. For axis 0 they are Y and Z, and u
            // x v points to +X, so the +X face is already counter-clockwise; on the -X face
            // AddOriented swaps the corners.
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = sign;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 c = n * 0.5f;
            AddSmoothQuad(mesh, {c - u - v, n}, {c + u - v, n}, {c + u + v, n}, {c - u + v, n});
        }
    }
    return mesh;
}

// A fan of triangles around the centre. normalY is 1 or -1 and alone decides which way the cap
// faces.
void AddCap(MeshData& mesh, int segments, float y, float normalY) {
    const glm::vec3 n(0.0f, normalY, 0.0f), centre(0.0f, y, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        AddOriented(mesh, {centre, n}, {Ring(a0, 0.5f, y), n}, {Ring(a1, 0.5f, y), n});
    }
}

// The side has radial normals and the caps bring their own corners with vertical ones, so the rim
// stays a hard edge. A segment count divisible by 4 puts ring points on both the X and Z axes,
// which fills the box without fitting.
MeshData Cylinder() {
    constexpr int kSegments = 16;
    MeshData mesh;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = kTau * i / kSegments, a1 = kTau * (i + 1) / kSegments;
        const glm::vec3 n0 = Ring(a0, 1.0f, 0.0f), n1 = Ring(a1, 1.0f, 0.0f);
        AddSmoothQuad(mesh, {Ring(a0, 0.5f, -0.5f), n0}, {Ring(a1, 0.5f, -0.5f), n1},
                      {Ring(a1, 0.5f, 0.5f), n1}, {Ring(a0, 0.5f, 0.5f), n0});
    }
    AddCap(mesh, kSegments, 0.5f, 1.0f);
    AddCap(mesh, kSegments, -0.5f, -1.0f);
    return mesh;
}

// The sides are flat facets, so the apex needs no single shared normal. The origin is inside the
// cone and serves as the reference for facing out.
MeshData Cone() {
    constexpr int kSegments = 12;
    MeshData mesh;
    const glm::vec3 apex(0.0f, 0.5f, 0.0f);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = kTau * i / kSegments, a1 = kTau * (i + 1) / kSegments;
        AddFlatFacingOut(mesh, apex, Ring(a0, 0.5f, -0.5f), Ring(a1, 0.5f, -0.5f), glm::vec3(0.0f));
    }
    AddCap(mesh, kSegments, -0.5f, -1.0f);
    return mesh;
}

// A point of a sphere of radius 0.5 by longitude (0..1) and latitude (0 bottom .. 1 top).
MeshVertex SpherePoint(float u, float v, float yOffset = 0.0f) {
    // v = 0 gives n.y = -1 (bottom pole), v = 0.5 gives 0 (equator) and v = 1 gives 1 (top pole).
    // yOffset moves the position only, never the normal.
    const float theta = u * kTau, phi = v * glm::pi<float>();
    const glm::vec3 n(-std::cos(theta) * std::sin(phi), -std::cos(phi), std::sin(theta) * std::sin(phi));
    return {n * 0.5f + glm::vec3(0.0f, yOffset, 0.0f), n};
}

// Latitude bands from `fromV` to `toV` (0 bottom pole .. 1 top pole), the band's points shifted up or
// down by yOffset (a capsule's hemispheres).
void AddSphereBands(MeshData& mesh, int segments, int bands, float fromV, float toV, float yOffset) {
    for (int b = 0; b < bands; ++b) {
        const float v0 = fromV + (toV - fromV) * b / bands, v1 = fromV + (toV - fromV) * (b + 1) / bands;
        for (int s = 0; s < segments; ++s) {
            const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
            const MeshVertex p00 = SpherePoint(u0, v0, yOffset), p10 = SpherePoint(u1, v0, yOffset);
            const MeshVertex p01 = SpherePoint(u0, v1, yOffset), p11 = SpherePoint(u1, v1, yOffset);
            // At a pole two corners of the quad meet in one point, so only one of its triangles
            // has area. The first is dropped at the bottom pole, the second at the top.
            if (v0 > 0.0f) AddOriented(mesh, p00, p10, p11);
            if (v1 < 1.0f) AddOriented(mesh, p00, p11, p01);
        }
    }
}

MeshData Sphere() {
    MeshData mesh;
    AddSphereBands(mesh, 16, 8, 0.0f, 1.0f, 0.0f);
    return mesh;
}

// Two hemispheres of radius 0.5, moved apart by half a unit each, with a wall between them: 2 high
// and 1 wide until fitted. The wall must use the hemispheres' longitudes and segment count, or the
// seams would not meet.
MeshData Capsule() {
    constexpr int kSegments = 12;
    MeshData mesh;
    AddSphereBands(mesh, kSegments, 3, 0.0f, 0.5f, -0.5f);
    AddSphereBands(mesh, kSegments, 3, 0.5f, 1.0f, 0.5f);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = kTau * i / kSegments, a1 = kTau * (i + 1) / kSegments;
        // Same longitudes as SpherePoint: x = -cos, z = sin.
        const glm::vec3 n0(-std::cos(a0), 0.0f, std::sin(a0)), n1(-std::cos(a1), 0.0f, std::sin(a1));
        const glm::vec3 up(0.0f, 0.5f, 0.0f);
        AddSmoothQuad(mesh, {n0 * 0.5f - up, n0}, {n1 * 0.5f - up, n1}, {n1 * 0.5f + up, n1},
                      {n0 * 0.5f + up, n0});
    }
    FitToUnitBox(mesh);
    return mesh;
}

MeshData Torus() {
    constexpr int kMajor = 18, kMinor = 8;
    constexpr float kRadius = 0.35f, kTube = 0.15f;
    MeshData mesh;
    // `a` runs around the ring and `b` around the tube, starting at its outer side and rising.
    // Position and normal share n, so the tube is round before fitting.
    auto point = [](int i, int j) {
        const float a = kTau * i / kMajor, b = kTau * j / kMinor;
        const glm::vec3 ring = Ring(a, 1.0f, 0.0f);
        const glm::vec3 n = ring * std::cos(b) + glm::vec3(0.0f, std::sin(b), 0.0f);
        return MeshVertex{ring * kRadius + n * kTube, n};
    };
    for (int i = 0; i < kMajor; ++i)
        for (int j = 0; j < kMinor; ++j)
            AddSmoothQuad(mesh, point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1));
    // The tube is only 0.3 high, so y is stretched to 1. Eighteen steps also miss the Z axis (the
    // nearest are at 80 and 100 degrees), so z is stretched slightly too.
    FitToUnitBox(mesh);
    return mesh;
}

// One-sided: it faces +Y. Already in place at y = 0, it is not fitted.
MeshData Plane() {
    MeshData mesh;
    const glm::vec3 n(0.0f, 1.0f, 0.0f);
    AddSmoothQuad(mesh, {{-0.5f, 0.0f, -0.5f}, n}, {{0.5f, 0.0f, -0.5f}, n}, {{0.5f, 0.0f, 0.5f}, n},
                  {{-0.5f, 0.0f, 0.5f}, n});
    return mesh;
}

// A well-mixed 32-bit hash (from the "lowbias32" family).
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A repeatable value in [0, 1) for a seed and index. Dropping 8 bits leaves 24, which a float
// holds exactly, so the result cannot round up to 1. The added 1 keeps seed 0 with index 0 from
// hashing zero, which Hash maps to zero.
float Unit(std::uint32_t seed, std::uint32_t index) {
    return static_cast<float>(Hash(seed * 0x9e3779b9U + index * 0x85ebca6bU + 1U) >> 8) / 16777216.0f;
}

// Faces index into `points`, so moving a point moves every face that uses it and opens no crack.
struct Icosphere {
    std::vector<glm::vec3> points;
    std::vector<std::array<int, 3>> faces;
};

// Splits each of the 20 faces into four, giving 80 faces over 42 points: the 12 corners plus one
// for each of the 30 edges.
Icosphere SubdividedIcosahedron() {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    Icosphere ico;
    ico.points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    ico.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                 {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                 {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (glm::vec3& p : ico.points)
        p = glm::normalize(p);
    std::map<std::pair<int, int>, int> midpoints;
    auto midpoint = [&](int a, int b) {
        // The smaller index goes first, so the two faces that share an edge find the same
        // midpoint.
        const std::pair<int, int> key = std::minmax(a, b);
        if (auto it = midpoints.find(key); it != midpoints.end()) return it->second;
        ico.points.push_back(glm::normalize(ico.points[a] + ico.points[b]));
        const int index = static_cast<int>(ico.points.size()) - 1;
        midpoints.emplace(key, index);
        return index;
    };
    // Collected apart because adding to ico.faces would invalidate the loop over it.
    std::vector<std::array<int, 3>> finer;
    for (const auto& f : ico.faces) {
        const int ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
        finer.push_back({f[0], ab, ca});
        finer.push_back({f[1], bc, ab});
        finer.push_back({f[2], ca, bc});
        finer.push_back({ab, bc, ca});
    }
    ico.faces = std::move(finer);
    return ico;
}

}  // namespace

// Pushes the points of a unit icosphere in or out along their own directions, then gives each face
// a flat normal.
MeshData BuildRockMesh(std::uint32_t seed) {
    Icosphere ico = SubdividedIcosahedron();
    // A few broad bulges and a little grain: reads as a stone, not a ball.
    std::array<glm::vec3, 3> bulges;
    // Bulges draw from indices 1000 to 1008, clear of the 0 to 41 used for the points' grain. The
    // 1e-3 turns a draw of 0.5 on all three axes into a small vector instead of zero, which could
    // not be normalised.
    for (std::uint32_t i = 0; i < bulges.size(); ++i)
        bulges[i] = glm::normalize(
            glm::vec3(Unit(seed, 1000 + i * 3), Unit(seed, 1001 + i * 3), Unit(seed, 1002 + i * 3)) * 2.0f -
            1.0f + glm::vec3(1e-3f));
    for (std::size_t i = 0; i < ico.points.size(); ++i) {
        glm::vec3& p = ico.points[i];
        // The radius runs from 0.8 to 1.05 before the bulges, which add up to 0.18 each on the
        // side they point to. p must stay a unit vector until the sum is complete.
        float radius = 0.8f + 0.25f * Unit(seed, static_cast<std::uint32_t>(i));
        for (const glm::vec3& b : bulges)
            radius += 0.18f * std::max(0.0f, glm::dot(p, b));
        p *= radius;
        // Depth below -0.55 shrinks to 30%: y = -1.05 becomes -0.55 - 0.5 * 0.3 = -0.70.
        if (p.y < -0.55f) p.y = -0.55f + (p.y + 0.55f) * 0.3f;  // a flattish bottom to sit on the ground
    }
    MeshData mesh;
    for (const auto& f : ico.faces)
        AddFlatFacingOut(mesh, ico.points[f[0]], ico.points[f[1]], ico.points[f[2]], glm::vec3(0.0f));
    FitToUnitBox(mesh);
    return mesh;
}

// Rock gives variant 0 here; a value outside the enum falls back to a box.
MeshData BuildShapeMesh(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Cone:
            return Cone();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Rock:
            return BuildRockMesh(0);
        case PrimitiveShape::Plane:
            return Plane();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Torus:
            return Torus();
    }
    return Box();
}

// The inverse of MeshKindOf, and the two must change together. With 8 shapes and Rock at 4, kinds
// 0 to 3 map straight, 4 to 6 skip over Rock (4 becomes Plane, 5), and 7 upwards are rocks with
// seed kind - 7.
MeshData BuildMeshKind(int meshKind) {
    const int firstRock = kPrimitiveShapeCount - 1;
    const int rock = static_cast<int>(PrimitiveShape::Rock);
    MeshData mesh =
        meshKind >= firstRock
            ? BuildRockMesh(static_cast<std::uint32_t>(meshKind - firstRock))
            : BuildShapeMesh(static_cast<PrimitiveShape>(meshKind < rock ? meshKind : meshKind + 1));
    mesh.Weld();
    return mesh;
}

}  // namespace eh
