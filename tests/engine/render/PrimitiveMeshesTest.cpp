/*
 * Checks the generated meshes and the names of the shapes. Every mesh kind goes through the same
 * test of extent, winding and normals, so instance size and back-face handling can rely on one
 * convention. Rocks must also be repeatable from their seed, and shape names must survive a round
 * trip through the parser.
 */
#include <gtest/gtest.h>

#include "engine/render/PrimitiveMeshes.h"

namespace eh {
namespace {

class EveryMeshKind : public ::testing::TestWithParam<int> {};

TEST_P(EveryMeshKind, FillsTheUnitBoxAndFacesOutwards) {
    const MeshData mesh = BuildMeshKind(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 min, max;
    mesh.Bounds(min, max);
    const bool plane = GetParam() == MeshKindOf(PrimitiveShape::Plane, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A plane is flat along y, so it cannot fill the unit box on that axis.
        if (plane && axis == 1) continue;
        EXPECT_NEAR(min[axis], -0.5f, 1e-4f) << "axis " << axis;
        EXPECT_NEAR(max[axis], 0.5f, 1e-4f) << "axis " << axis;
    }
    // Each triangle winds counter-clockwise seen from where its normals point, and normals are unit.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product points to the side from which the corners run counter-clockwise.
        // Demanding more than zero also rejects triangles without area, whose cross product is
        // zero.
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
        ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
    }
}

// Range leaves out its end, so the kinds run from 0 to kMeshKindCount - 1 and a new kind is tested
// as soon as the count grows.
INSTANTIATE_TEST_SUITE_P(Meshes, EveryMeshKind, ::testing::Range(0, kMeshKindCount));

TEST(RockMesh, SameSeedSameRockOtherSeedOtherRock) {
    const MeshData a = BuildRockMesh(7), b = BuildRockMesh(7), c = BuildRockMesh(8);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); ++i)
        ASSERT_EQ(a.vertices[i].position, b.vertices[i].position);
    float difference = 0.0f;
    for (std::size_t i = 0; i < a.vertices.size(); ++i)
        difference += glm::length(a.vertices[i].position - c.vertices[i].position);
    // The average vertex must differ by over a hundredth of the unit box, so rounding noise cannot
    // pass for another rock.
    EXPECT_GT(difference / a.vertices.size(), 0.01f);
}

TEST(PrimitiveShapeNames, ParseIgnoresCaseAndRejectsUnknown) {
    PrimitiveShape shape{};
    EXPECT_TRUE(TryParse("box", shape));
    EXPECT_EQ(shape, PrimitiveShape::Box);
    EXPECT_TRUE(TryParse("Capsule", shape));
    EXPECT_EQ(shape, PrimitiveShape::Capsule);
    EXPECT_FALSE(TryParse("pyramid", shape));
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
        // The cast relies on the shapes being numbered from 0 without gaps.
        const auto s = static_cast<PrimitiveShape>(i);
        ASSERT_TRUE(TryParse(ShapeName(s), shape));
        EXPECT_EQ(shape, s);
    }
}

}  // namespace
}  // namespace eh
