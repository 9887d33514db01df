/*
 * Exercises the controller that switches between virtual cameras, together with the brain that
 * blends them, on a small rig of three presets. Requests go in through static actions or direct
 * calls; results are read from the virtual cameras, the brain and callback counters. Blends,
 * shakes and offset changes take time, so those tests tick the scene to moments just before and
 * after the expected end.
 */
#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/presentation/CineCameraController.h"

namespace eh {
namespace {

class CineCameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Node* cameraNode = scene.CreateNode("MainCamera");
        cameraNode->AddComponent<Camera>();
        brain = cameraNode->AddComponent<CameraBrain>();

        Node* rig = scene.CreateNode("Rig");
        // The rig stays inactive while it is filled, so the controller finds its cameras and shake
        // profile in place when it is switched on.
        rig->SetActive(false);
        controller = AddWired<CineCameraController>(*rig, assets);
        for (CameraType type : {CameraType::Lobby, CameraType::Game, CameraType::FindKey}) {
            Node* n = scene.CreateNode(std::string(ToString(type)), rig);
            auto* v = n->AddComponent<VirtualCamera>();
            v->followDamping = 0.0f;
            controller->cameraSettings.push_back({type, v});
        }
        // The entry points at the fixture's noise member, and its 2.0 is the amplitude gain the
        // shake test expects on the live camera.
        controller->shakeProfile.push_back({ShakeType::Damaged, &noise, 2.0f, 1.0f});
        rig->SetActive(true);
    }
    // Reads the controller's own list; a type without a preset gives null.
    VirtualCamera* Of(CameraType t) {
        for (auto& s : controller->cameraSettings)
            if (s.cameraType == t) return s.virtualCamera;
        return nullptr;
    }
    void Run(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            scene.Tick(dt);
    }

    Scene scene;
    Tweens tweens{scene};
    // Declared before assets, which keeps its address.
    DependencyContainer registry;
    SharedAssets assets{.dependencyContainer = &registry};
    NoiseProfile noise{{0.2f, 0.2f, 0.2f}, {1, 1, 1}, 2.0f};
    CameraBrain* brain = nullptr;
    CineCameraController* controller = nullptr;
};

TEST_F(CineCameraControllerTest, StartsOnTheLobbyCameraAndRegisters) {
    EXPECT_EQ(controller->Current(), Of(CameraType::Lobby));
    EXPECT_EQ(registry.CameraController, controller);
    EXPECT_FALSE(Of(CameraType::Game)->enabled());
}

TEST_F(CineCameraControllerTest, CallbackWaitsForTheBlend) {
    int calls = 0;
    CineCameraController::ChangeCameraAction.Raise(CameraType::Game, 0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    scene.Tick(0.02f);
    EXPECT_EQ(calls, 1) << "blend 0 calls back on the next tween update";

    // Sampled on both sides of the one-second blend: at 0.9 s the callback still waits, at 1.1 s
    // it has run and the new camera is live.
    CineCameraController::ChangeCameraAction.Raise(CameraType::FindKey, 1.0f, [&] { ++calls; });
    Run(0.9f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(brain->IsBlending());
    Run(0.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->LiveCamera(), Of(CameraType::FindKey));
}

TEST_F(CineCameraControllerTest, TargetsFollowTheRequestedKind) {
    Node* hero = scene.CreateNode("hero");
    // The three kinds hit the same camera in turn, so each must also clear what it does not cover:
    // Follow drops lookAt, and LookAt drops follow.
    controller->ChangeCameraTarget(CameraType::Game, hero, FollowType::All);
    EXPECT_EQ(Of(CameraType::Game)->follow, hero);
    EXPECT_EQ(Of(CameraType::Game)->lookAt, hero);
    controller->ChangeCameraTarget(CameraType::Game, hero, FollowType::Follow);
    EXPECT_EQ(Of(CameraType::Game)->lookAt, nullptr);
    controller->ChangeCameraTarget(CameraType::Game, hero, FollowType::LookAt);
    EXPECT_EQ(Of(CameraType::Game)->follow, nullptr);
    EXPECT_EQ(Of(CameraType::Game)->lookAt, hero);
}

TEST_F(CineCameraControllerTest, MissingPresetFailsWithItsMessage) {
    LogCapture log;
    // Neither type has a preset in this rig, so both calls return false and log the same line,
    // hence the count of 2.
    EXPECT_FALSE(controller->ChangeCamera(CameraType::ShowSurvivor, 0.0f, nullptr));
    EXPECT_FALSE(controller->ChangeCameraPosition(CameraType::LevelUp, {1, 2, 3}));
    EXPECT_EQ(log.Count("Camera not find."), 2u);
}

TEST_F(CineCameraControllerTest, ASecondShakeReplacesTheFirstAndRestoresAtItsEnd) {
    VirtualCamera* live = controller->Current();
    controller->PlayShake(ShakeType::Damaged, 1.0f);
    EXPECT_EQ(live->amplitudeGain, 2.0f);
    // The first shake would end at 1.0 s and the second, started at 0.6 s, at 1.6 s. The samples
    // at 1.2 s and 1.8 s fall after each of these ends.
    Run(0.6f);
    controller->PlayShake(ShakeType::Damaged, 1.0f);
    Run(0.6f);
    EXPECT_EQ(live->amplitudeGain, 2.0f) << "the first shake's end does not restore";
    Run(0.6f);
    EXPECT_EQ(live->amplitudeGain, 0.0f);
    EXPECT_EQ(live->noiseProfile, nullptr);
}

TEST_F(CineCameraControllerTest, OffsetTweensOverOneSecond) {
    // The offset action names no camera and works on the current one, so the game camera is made
    // current first.
    CineCameraController::ChangeCameraAction.Raise(CameraType::Game, 0.0f, nullptr);
    VirtualCamera* game = Of(CameraType::Game);
    game->followOffset = {0, 0, 0};
    CineCameraController::ChangeCameraOffsetAction.Raise({0, 10, 0});
    Run(0.5f);
    EXPECT_GT(game->followOffset.y, 0.0f);
    EXPECT_LT(game->followOffset.y, 10.0f);
    Run(0.6f);
    EXPECT_NEAR(game->followOffset.y, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace eh
