/*
 * Checks when a mine's idle shake runs, stops and starts again. The shake is observed as a tween
 * on the mine's body node, while the tests hide the surrounding scenery, disable the component,
 * land a hit or announce a new world.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/boot/GameManager.h"
#include "game/resources/Mine.h"

namespace eh::test {
namespace {

// A mine with a body inside a zone's scenery, which locking the zone switches off.
class MineIdleMotionTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }

    // The scenery's state is set before the mine is created, so passing false gives a mine that
    // has not been woken. The body is assigned before any frame runs.
    Mine* AddMine(bool sceneryActive = true) {
        scenery->SetActive(sceneryActive);
        Node* n = scene.CreateNode("Mine", scenery);
        body = scene.CreateNode("Body", n);
        Mine* mine = n->AddComponent<Mine>();
        mine->bodyContainer = body;
        return mine;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Tick(1.0f / 60.0f);
    }
    bool Wobbling() const { return Tweens::IsTweening(body); }
    // An exact comparison with the identity rotation, w first, so even a slight tilt counts as
    // moving.
    bool AtRest() const { return body->LocalRotation() == glm::quat(1, 0, 0, 0); }

    Scene scene;
    Tweens tweens{scene};
    Node* scenery = scene.CreateNode("Enviroment");
    Node* body = nullptr;
};

TEST_F(MineIdleMotionTest, ASeenMineWobblesWithoutEnd) {
    AddMine();
    Frames(10);
    EXPECT_TRUE(Wobbling());
    EXPECT_FALSE(AtRest());
    Frames(120);
    EXPECT_TRUE(Wobbling()) << "the shake repeats";
}

TEST_F(MineIdleMotionTest, AMineInAHiddenZoneStandsStillUntilShown) {
    AddMine();
    Frames(10);
    scenery->SetActive(false);
    // Read without a frame in between: hiding the zone must stop the shake at once.
    EXPECT_FALSE(Wobbling());
    Frames(60);
    EXPECT_FALSE(Wobbling());

    scenery->SetActive(true);
    // No frame has run since the zone was shown, so the new shake is active but has not yet turned
    // the body.
    EXPECT_TRUE(AtRest()) << "the motion starts again from the rest pose";
    EXPECT_TRUE(Wobbling());
    Frames(10);
    EXPECT_FALSE(AtRest());
}

TEST_F(MineIdleMotionTest, AMineBuiltInALockedZoneWobblesOnlyOnceOpened) {
    AddMine(false);
    Frames(10);
    EXPECT_FALSE(Wobbling()) << "never woken";
    scenery->SetActive(true);
    Frames(10);
    EXPECT_TRUE(Wobbling());
}

TEST_F(MineIdleMotionTest, SwitchingTheMineOffLeavesItsVisibleBodyWobbling) {
    Mine* mine = AddMine();
    Frames(10);
    // Disables only the component; the nodes stay active, and it is their visibility that the
    // shake follows.
    mine->SetEnabled(false);
    Frames(10);
    EXPECT_TRUE(Wobbling());
}

TEST_F(MineIdleMotionTest, AHitThatEndsWhileHiddenFinishesAndTheMotionWaits) {
    Mine* mine = AddMine();
    Frames(10);
    mine->StartMine(1, nullptr, false);
    // Hidden right after the hit, with no frame in between, so the hit has to run out unseen
    // during the next 60 frames (1 s).
    scenery->SetActive(false);
    Frames(60);
    EXPECT_FALSE(Wobbling()) << "the hit ran out; the restarted idle motion waits for the zone";
    // Scale and rotation back at rest show that the hit left no half-finished pose behind.
    EXPECT_EQ(body->LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(AtRest());
    scenery->SetActive(true);
    Frames(10);
    EXPECT_TRUE(Wobbling());
}

TEST_F(MineIdleMotionTest, ANewWorldStopsTheMotionForGood) {
    AddMine();
    Frames(10);
    GameManager::PrepareToGenerationWorldAction.Raise();
    EXPECT_FALSE(Wobbling());
    // Hiding and showing the zone restarts the shake in the hidden-zone test above; after the
    // new-world event it must not.
    scenery->SetActive(false);
    scenery->SetActive(true);
    Frames(10);
    EXPECT_FALSE(Wobbling()) << "only a hit, a restore or a reset starts it again";
}

}  // namespace
}  // namespace eh::test
