/*
 * Checks that the physics world follows nodes that move, whether the node itself, a parent or the
 * hierarchy changed, and whether a ray query or a Step comes next. Walls are brought into the path
 * of a fixed ray, and a ReportLog shows what the steps noticed. The last test turns to capsule
 * queries and checks that sizes used in turn do not affect each other's results.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace eh::test {
namespace {

// The world only brings volumes whose nodes moved up to date; every way a node can move must reach it.
class MovedVolumes : public ::testing::Test, public PhysicsTestScene {
protected:
    // Casts from the origin along +z without a Step first, so the query itself has to pick up
    // moves that are still pending.
    bool WallAhead(float distance = 10.0f) {
        return physics.Raycast({0, 0, 0}, {0, 0, 1}, distance, kAllLayers);
    }
};

// A wall under a holder node, out of the ray's reach until the move brings it 5 ahead.
struct MoveCase {
    const char* name;
    glm::vec3 holderAt;
    glm::vec3 wallAt;  // local, under the holder
    // Gets both nodes, so a case can move the wall itself or only something above it.
    void (*move)(Node& holder, Node& wall);
};

TEST_F(MovedVolumes, EveryKindOfMoveReachesTheVolume) {
    const MoveCase cases[] = {
        {"own position",
         {0, 0, 0},
         {0, 0, 50},
         [](Node&, Node& wall) {
             wall.SetPosition({0, 0, 5});
         }},
        {"parent position",
         {0, 0, 50},
         {0, 0, 0},
         [](Node& holder, Node&) {
             holder.SetLocalPosition({0, 0, 5});
         }},
        {"parent rotation",
         {0, 0, 0},
         {5, 0, 0},
         [](Node& holder, Node&) {
             // Turning by -90 degrees about y carries the wall from local (5, 0, 0) to (0, 0, 5),
             // onto the ray. The scale case below gets there by 50 * 0.1 = 5.
             holder.SetLocalEulerAngles({0, -90, 0});
         }},
        {"parent scale",
         {0, 0, 0},
         {0, 0, 50},
         [](Node& holder, Node&) { holder.SetLocalScale(glm::vec3(1.0f, 1.0f, 0.1f)); }},
        {"new parent",
         {0, 0, 50},
         {0, 0, 0},
         [](Node& holder, Node& wall) {
             Node* other = holder.CreateChild("other");
             other->SetPosition({0, 0, 5});
             // With false the wall keeps its local position of zero and so lands on the new parent
             // at z 5. Keeping its world position would leave it at 50, out of reach.
             wall.SetParent(other, false);
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = scene.CreateNode("root");
        Node* holder = scene.CreateNode("holder", root);
        holder->SetLocalPosition(c.holderAt);
        Node* wall = scene.CreateNode("wall", holder);
        wall->SetLocalPosition(c.wallAt);
        Collider::AddBox(*wall, {4, 4, 1}, false);
        // Besides proving that the wall starts out of reach, this query lets the world see it at
        // its old place, so the next one passes only if the move is noticed.
        EXPECT_FALSE(WallAhead());
        c.move(*holder, *wall);
        EXPECT_TRUE(WallAhead()) << "the query after the move sees it";
        scene.DestroyImmediate(root);
    }
}

TEST_F(MovedVolumes, ANodeMovedWhileItsVolumeIsOffComesBackWhereItIs) {
    Node* wall = Box("wall", {0, 0, 50}, {4, 4, 1});
    Collider* volume = wall->GetComponent<Collider>();
    volume->SetEnabled(false);
    // The move happens while the volume is off, so switching it on must read the node's current
    // place and not the one it was switched off at.
    wall->SetPosition({0, 0, 5});
    EXPECT_FALSE(WallAhead());
    volume->SetEnabled(true);
    EXPECT_TRUE(WallAhead());
}

TEST_F(MovedVolumes, MovesBetweenStepsAreSeenByTheNextStep) {
    Node* volume = Sphere("volume", {0, 0, 0}, 0.5f);
    auto* log = volume->AddComponent<ReportLog>();
    Node* visitor = Sphere("visitor", {10, 0, 0}, 0.5f);
    Step();
    for (float x : {8.0f, 6.0f, 4.0f, 2.0f, 0.6f}) {
        visitor->SetPosition({x, 0, 0});
        Step();
    }
    // The visitor is still clear at 2.0 and overlaps only at 0.6, so there is one enter and no
    // stay yet.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter visitor"}));
    visitor->SetPosition({0.6f, 0, 0});  // the same place again: not a move that matters
    Step();
    EXPECT_EQ(log->Count("stay visitor"), 1);
}

TEST_F(MovedVolumes, ANewLayerIsReadWhenTheNodeNextMoves) {
    Node* wall = Box("wall", {0, 0, 5}, {4, 4, 1}, false, 1);
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(1)));
    // Writes the field directly, unlike SetLayer. The move that follows is what makes the world
    // read it, and at z 6 the wall is still within the ray's 10.
    wall->layer = 2;
    wall->SetPosition({0, 0, 6});
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(1)));
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(2)));
}

TEST_F(MovedVolumes, CapsuleQueriesOfDifferentSizesDoNotShareAShape) {
    Box("wall", {0, 1, 5}, {4, 4, 1});
    RaycastHit thin, thick, thinAgain;
    ASSERT_TRUE(
        physics.SweepCapsule({{0, 1, 0}, {1, 0, 0, 0}, 0.25f, 1.0f}, {0, 0, 10}, kAllLayers, nullptr, thin));
    ASSERT_TRUE(
        physics.SweepCapsule({{0, 1, 0}, {1, 0, 0, 0}, 1.0f, 2.0f}, {0, 0, 10}, kAllLayers, nullptr, thick));
    ASSERT_TRUE(physics.SweepCapsule({{0, 1, 0}, {1, 0, 0, 0}, 0.25f, 1.0f}, {0, 0, 10}, kAllLayers, nullptr,
                                     thinAgain));
    // The wall's face is at z 4.5, and each capsule stops one radius short of it: 4.5 - 0.25 =
    // 4.25 and 4.5 - 1.0 = 3.5. Repeating the thin sweep after the thick one must give the first
    // result again.
    EXPECT_NEAR(thin.distance, 4.25f, 0.05f);
    EXPECT_NEAR(thick.distance, 3.5f, 0.05f);
    EXPECT_FLOAT_EQ(thinAgain.distance, thin.distance);
    // Centred inside the wall, which fills z 4.5 to 5.5, so a push of real length must come back.
    const CapsuleQuery inside{{0, 1, 4.8f}, {1, 0, 0, 0}, 0.5f, 2.0f};
    EXPECT_GT(glm::length(physics.CapsulePenetration(inside, kAllLayers, nullptr)), 0.1f);
}

}  // namespace
}  // namespace eh::test
