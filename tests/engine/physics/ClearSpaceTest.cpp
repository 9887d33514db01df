#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/CharacterMover.h"

namespace eh::test {
namespace {

// A mover standing in the open, as the hero does between its small drops under gravity. Once it
// has found the space around it empty it asks the world nothing, until something solid changes.
class ClearSpaceTest : public ::testing::Test, public PhysicsTestScene {
public:
    void SetUp() override {
        hero = scene.CreateNode("hero");
        mover = hero->AddComponent<CharacterMover>();
        Time::deltaTime = 0.02f;
    }
    void Stand(int moves) {
        for (int i = 0; i < moves; ++i) {
            mover->Move(glm::vec3(0.0f));
            mover->Move({0.0f, -0.003f, 0.0f});  // the drop of one frame's gravity
            hero->SetPosition({hero->Position().x, 0.0f, hero->Position().z});
        }
    }
    // Pushed out of a crate standing 0.6 to its right, overlapping the capsule by 0.25.
    bool PushedOut() const { return hero->Position().x < 0.6f - 0.5f - mover->radius + 0.02f; }

    Node* hero = nullptr;
    CharacterMover* mover = nullptr;
};

TEST_F(ClearSpaceTest, AStandingMoverAsksTheWorldNothing) {
    Box("far wall", {0, 1, 5}, {4, 2, 1});
    Stand(1);
    const std::uint64_t before = physics.QueryCount();
    Stand(120);
    EXPECT_EQ(physics.QueryCount(), before);
    EXPECT_EQ(hero->Position(), glm::vec3(0.0f));
}

struct Intrusion {
    const char* name;
    std::function<void(ClearSpaceTest&)> before;  // while the mover finds its space clear
    std::function<void(ClearSpaceTest&)> change;  // what brings a solid onto it
};

TEST_F(ClearSpaceTest, EverySolidThatComesNearIsFound) {
    const std::vector<Intrusion> cases{
        {"appears", [](ClearSpaceTest&) {},
         [](ClearSpaceTest& t) {
             t.Box("crate", {0.6f, 1, 0}, {1, 2, 1});
         }},
        {"slides in",
         [](ClearSpaceTest& t) {
             t.Box("crate", {5, 1, 0}, {1, 2, 1});
         },
         [](ClearSpaceTest& t) {
             t.scene.FindNode("crate")->SetPosition({0.6f, 1, 0});
         }},
        {"grows",
         [](ClearSpaceTest& t) {
             t.Box("crate", {1.6f, 1, 0}, {1, 2, 1});
         },
         [](ClearSpaceTest& t) {
             Node* crate = t.scene.FindNode("crate");
             crate->SetPosition({1.1f, 1, 0});
             crate->SetLocalScale({2, 1, 1});  // now 2 wide: its face at 0.1
         }},
        {"is switched back on",
         [](ClearSpaceTest& t) {
             t.Box("crate", {0.6f, 1, 0}, {1, 2, 1})->GetComponent<Collider>()->SetEnabled(false);
         },
         [](ClearSpaceTest& t) { t.scene.FindNode("crate")->GetComponent<Collider>()->SetEnabled(true); }},
        {"starts to collide with the mover's layer",
         [](ClearSpaceTest& t) {
             t.physics.SetLayerCollision(0, 3, false);
             t.Box("crate", {0.6f, 1, 0}, {1, 2, 1}, false, 3);
         },
         [](ClearSpaceTest& t) { t.physics.SetLayerCollision(0, 3, true); }},
        {"is taken into the mover's mask",
         [](ClearSpaceTest& t) {
             t.mover->collisionMask = ~LayerBit(3);
             t.Box("crate", {0.6f, 1, 0}, {1, 2, 1}, false, 3);
         },
         [](ClearSpaceTest& t) { t.mover->collisionMask = kAllLayers; }},
    };
    for (const Intrusion& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(*this);
        hero->SetPosition(glm::vec3(0.0f));
        Stand(10);
        ASSERT_EQ(hero->Position(), glm::vec3(0.0f)) << "nothing solid near yet";
        c.change(*this);
        Stand(1);
        EXPECT_TRUE(PushedOut()) << "at x " << hero->Position().x;
        if (Node* crate = scene.FindNode("crate")) scene.DestroyImmediate(crate);
        physics.SetLayerCollision(0, 3, true);
        mover->collisionMask = kAllLayers;
    }
}

TEST_F(ClearSpaceTest, CreepingTowardsAWallInTinyStepsStopsAtIt) {
    Box("wall", {0, 1, 2}, {20, 2, 1});  // face at z 1.5
    for (int i = 0; i < 500; ++i)
        mover->Move({0, 0, 0.005f});
    EXPECT_LE(hero->Position().z, 1.5f - mover->radius + 0.02f);
    EXPECT_GT(hero->Position().z, 1.5f - mover->radius - 0.05f);
}

TEST_F(ClearSpaceTest, TurningCountsAsMoving) {
    mover->center = glm::vec3(0.0f);                 // the capsule turns about its middle, which stays put
    Box("crate", {0, 0.5f, 0.7f}, {2, 0.4f, 0.2f});  // 0.25 in front of the upright capsule
    Stand(5);
    ASSERT_EQ(hero->Position(), glm::vec3(0.0f));
    hero->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));  // tips the head forward
    mover->Move(glm::vec3(0.0f));
    EXPECT_LT(hero->Position().z, -0.01f) << "the tipped capsule reaches into the crate and is pushed back";
}

}  // namespace
}  // namespace eh::test
