#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/boosters/BoosterControllUI.h"
#include "game/core/CineCameraControllerEvents.h"
#include "game/presentation/BoosterViews.h"

namespace eh {
namespace {

// The boost's countdown pill is the game's overlay: the lobby's menu over the hero hides it, and it
// comes back with the game's camera while the boost still counts.
TEST(BoosterViewsTest, TheCountdownStaysOutOfTheLobby) {
    Time::Reset();
    Scene scene;
    Tweens tweens{scene};
    Node* countdownNode = scene.CreateNode("BoosterControllUI");
    auto* countdown = countdownNode->AddComponent<BoosterControllUI>();
    countdown->visabilityTransform = countdownNode->CreateChild("BoosterTimerPanel");
    countdown->visabilityTransform->SetLocalScale(glm::vec3(1.0f));
    BoosterViews* views = BoosterViews::Create(*scene.CreateNode("Canvas"), nullptr);
    scene.Tick(0.02f);
    ASSERT_TRUE(views->CountdownPanel()->ActiveSelf()) << "a counting boost shows its pill";
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::Lobby, 0.5f, nullptr);
    scene.Tick(0.02f);
    EXPECT_FALSE(views->CountdownPanel()->ActiveSelf());
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::Game, 0.5f, nullptr);
    scene.Tick(0.02f);
    EXPECT_TRUE(views->CountdownPanel()->ActiveSelf());
}

}  // namespace
}  // namespace eh
