/*
 * Steers a camera controller through its static actions and checks the node and camera after ticks
 * of 0.02 s. A target is followed by easing, a set position is a jump, and tweened poses and sizes
 * report their end through a callback.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/CameraController.h"

namespace eh {
namespace {

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Run(float seconds) {
        // The margin absorbs rounding in the summed steps: Run(0.2f) gives ten ticks, not eleven.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            scene.Tick(0.02f);
    }
    // Declared first because the members below are initialised from it, in order.
    Scene scene;
    Tweens tweens{scene};
    Node* node = scene.CreateNode("AuxCamera");
    Camera* camera = node->AddComponent<Camera>();
    CameraController* driver = [&] {
        auto* d = node->AddComponent<CameraController>();
        d->camera = camera;
        return d;
    }();
};

TEST_F(CameraControllerTest, FollowsItsTargetUntilAPositionIsSet) {
    Node* target = scene.CreateNode("target");
    target->SetPosition({10, 0, 0});
    CameraController::SetTargetAction.Raise(target);
    scene.Tick(0.02f);
    EXPECT_NEAR(node->Position().x, 2.0f, 1e-4f) << "a fifth of the way at 10 per second";
    // Each tick leaves 0.8 of the gap, so 50 ticks shrink the remaining 8 units to about 0.0001.
    Run(1.0f);
    EXPECT_NEAR(node->Position().x, 10.0f, 1e-3f);

    // Setting a position also drops the target, which would otherwise pull the node back towards x
    // = 10.
    CameraController::SetCameraPositionAction.Raise({0, 5, 0}, {30, 0, 0});
    EXPECT_EQ(driver->Target(), nullptr);
    Run(0.2f);
    EXPECT_EQ(node->Position(), glm::vec3(0, 5, 0));
}

TEST_F(CameraControllerTest, TweenedMoveCallsBackWhenMoveAndTurnAreDone) {
    int calls = 0;
    CameraController::SetTweenCameraPositionAction.Raise({0, 0, 6}, {0, 90, 0}, [&] { ++calls; });
    Run(1.0f);
    EXPECT_EQ(calls, 0);
    Run(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->Position().z, 6.0f, 1e-4f);
    // A new position completes a running move at once.
    CameraController::SetTweenCameraPositionAction.Raise({0, 0, 20}, {0, 0, 0}, [&] { ++calls; });
    Run(0.1f);
    CameraController::SetCameraPositionAction.Raise({1, 1, 1}, {0, 0, 0});
    // The second callback arrives within the Raise, with no tick in between.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->Position(), glm::vec3(1, 1, 1));
}

TEST_F(CameraControllerTest, OrthographicSizeTweensOverHalfASecond) {
    CameraController::SetOrthographicAction.Raise(true);
    EXPECT_TRUE(camera->orthographic);
    bool done = false;
    CameraController::SetOrthographicSizeAction.Raise(9.0f, [&] { done = true; });
    Run(0.3f);
    EXPECT_FALSE(done);
    Run(0.3f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(camera->orthographicSize, 9.0f, 1e-4f);
}

}  // namespace
}  // namespace eh
