/*
 * Checks that spatial queries filter by layer, distance and trigger handling. Each test places
 * colliders and queries at once, without a Step, so the answers must reflect the nodes as they
 * stand at the call.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace eh::test {
namespace {

class Queries : public ::testing::Test, public PhysicsTestScene {};

TEST_F(Queries, RaycastHitsNearestSolidOnMask) {
    Box("wall", {0, 0, 5}, {4, 4, 1}, false, 2);
    // Its front face at z 2.5 is closer than the wall's at 4.5, so only the mask can make the
    // first ray pass it.
    Box("near", {0, 0, 3}, {4, 4, 1}, false, 5);
    Sphere("trigger", {0, 0, 1}, 0.5f, true, 2);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(2), &hit));
    EXPECT_EQ(hit.collider->GetNode().name, "wall");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The wall's face lies at 5 - 0.5 = 4.5, just beyond this reach.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, LayerBit(2)));
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(2), &hit, TriggerQuery::Collide));
    EXPECT_EQ(hit.collider->GetNode().name, "trigger");
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers, &hit));
    EXPECT_EQ(hit.collider->GetNode().name, "near");
}

TEST_F(Queries, RaycastSeesMovedNodesAtOnce) {
    Node* wall = Box("wall", {0, 0, 50}, {4, 4, 1});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers));
    wall->SetPosition({0, 0, 5});
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, kAllLayers));
}

TEST_F(Queries, OverlapSphereFiltersByLayerAndTriggers) {
    Sphere("a", {1, 0, 0}, 0.5f, true, 1);
    Sphere("b", {-1, 0, 0}, 0.5f, false, 2);
    Sphere("far", {5, 0, 0}, 0.5f, true, 1);
    std::vector<Collider*> found;
    // Both centres are 1 away, within the summed radii of 1.5, while "far" is 5 away. Triggers
    // count by default here, unlike in Raycast.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, LayerBit(1) | LayerBit(2), found), 2u);
    found.clear();
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, LayerBit(1) | LayerBit(2), found, TriggerQuery::Ignore),
              1u);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetNode().name, "b");
}

}  // namespace
}  // namespace eh::test
