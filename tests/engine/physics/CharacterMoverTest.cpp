/*
 * Moves a capsule character through a small physics scene and checks where it ends up: resting on
 * ground, sliding along a wall, stopped by a thin wall, and pushed out of an overlapping crate.
 * The fixture supplies a ground with its top at y 0 and a fixed frame time, which the mover's
 * reported velocity depends on.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/CharacterMover.h"

namespace eh::test {
namespace {

class CharacterMoverTest : public ::testing::Test, public PhysicsTestScene {
protected:
    void SetUp() override {
        Box("ground", {0, -0.5f, 0}, {100, 1, 100});
        hero = scene.CreateNode("hero");
        mover = hero->AddComponent<CharacterMover>();
        Time::deltaTime = 0.02f;
    }
    Node* hero = nullptr;
    CharacterMover* mover = nullptr;
};

TEST_F(CharacterMoverTest, FallsOntoGroundAndReportsGrounded) {
    hero->SetPosition({0, 1, 0});
    mover->Move({0, -3, 0});
    EXPECT_NEAR(hero->Position().y, 0.0f, 0.05f);
    EXPECT_TRUE(mover->IsGrounded());
    // A level move ends without ground contact, so the grounded state belongs to the latest move
    // only. The velocity is the distance over the frame time: 1 / 0.02 = 50.
    mover->Move({1, 0, 0});
    EXPECT_FALSE(mover->IsGrounded());
    EXPECT_NEAR(mover->Velocity().x, 50.0f, 0.5f);
}

TEST_F(CharacterMoverTest, SlidesAlongAWall) {
    Box("wall", {0, 1, 2}, {20, 2, 1});  // face at z 1.5
    hero->SetPosition({0, 0.01f, 0});
    // Each move goes about 0.14 along both axes, 2.8 in total. Unhindered, z would pass the wall's
    // face at 1.5.
    for (int i = 0; i < 20; ++i)
        mover->Move(glm::normalize(glm::vec3(1, 0, 1)) * 0.2f);
    const glm::vec3 p = hero->Position();
    EXPECT_LE(p.z, 1.5f - mover->radius + 0.02f);
    EXPECT_GT(p.z, 1.5f - mover->radius - 0.1f);
    EXPECT_GT(p.x, 2.0f);  // kept moving along the wall
}

TEST_F(CharacterMoverTest, NeverPassesThroughSolidsEvenInOneLongMove) {
    Box("wall", {0, 1, 3}, {20, 2, 0.2f});
    Collider::AddSphere(*scene.CreateNode("rockTrigger"), 0.8f, true)->GetNode().SetPosition({0, 0.5f, 1});
    hero->SetPosition({0, 0.01f, 0});
    mover->Move({0, 0, 10});
    EXPECT_LT(hero->Position().z, 3.0f - 0.1f - mover->radius + 0.02f);
    EXPECT_GT(hero->Position().z, 2.0f);  // the trigger volume on the way did not stop it
    // Another 15 units of pushing in small steps must not work the mover through a wall only 0.2
    // thick.
    for (int i = 0; i < 50; ++i)
        mover->Move({0, 0, 0.3f});
    EXPECT_LT(hero->Position().z, 3.0f);
}

TEST_F(CharacterMoverTest, IsPushedOutOfASolidThatAppearsOnIt) {
    hero->SetPosition({0, 0.01f, 0});
    Box("crate", {0.6f, 1, 0}, {1, 2, 1});  // overlaps the capsule by 0.25
    mover->Move({0, 0, 0.01f});
    EXPECT_LT(hero->Position().x, 0.6f - 0.5f - mover->radius + 0.02f);
}

}  // namespace
}  // namespace eh::test
