/*
 * Drives the headless game to check the lobby stage: which panels put the hero and the live camera
 * on it, and that the game panel puts both back. Show raises a panel event and Travel enters a
 * portal; both then play frames, so that ExpectOnTheStage looks at a settled scene. The lobby is
 * looked up through the registry's current world, so a reference fetched before a trip still means
 * the lobby of the world left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CameraRig.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/core/UIControllerEvents.h"
#include "game/presentation/CineCameraController.h"
#include "game/ui/ResultPanelController.h"
#include "game/world/Lobby.h"
#include "game/world/LocationZones.h"
#include "game/world/Portal.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// The real game with the spawn zone and its first neighbour open; the lobby is the current world's.
class LobbyStageTest : public ::testing::Test {
protected:
    LobbyStageTest() : game(2, "lobby") {}

    Scene& GameScene() { return game.App().GetScene(); }
    Lobby& CurrentLobby() {
        Lobby* lobby = game.App().Registry().CurrencyWorld->GetNode().GetComponentInChildren<Lobby>();
        EXPECT_NE(lobby, nullptr) << "every world has its lobby";
        return *lobby;
    }
    Node& Hero() { return *game.App().Registry().Hero().HeroNode(); }
    Node& MainCamera() { return *GameScene().FindNode("MainCamera"); }
    VirtualCamera* LiveCamera() { return MainCamera().GetComponent<CameraBrain>()->LiveCamera(); }
    VirtualCamera* Preset(const char* name) {
        return GameScene().FindNode(name)->GetComponent<VirtualCamera>();
    }
    void Show(UIPanelType type) {
        UIControllerEvents::ShowUIPanelAloneAction.Raise(type);
        game.Play(1.0f);
    }
    // Returns void because ASSERT_EQ leaves its function with a plain return.
    void Travel(const char* portal, WorldType to) {
        GameScene().FindNode(portal)->GetComponent<Portal>()->PlayerEnter();
        // Waits for play to resume as well as for the new world, for at most 20 simulated seconds.
        for (float t = 0.0f; t < 20.0f && !(game.InPlay() && World() == to); t += HeadlessGame::kStep)
            game.Frame();
        ASSERT_EQ(World(), to);
        game.Play(0.5f);
    }
    WorldType World() { return game.App().Registry().CurrencyWorld->WorldType; }
    void ExpectOnTheStage(Lobby& lobby) {
        EXPECT_TRUE(lobby.StageShown());
        EXPECT_LT(glm::distance(Hero().Position(), lobby.LobbyPlayerPoint->Position()), 0.05f);
        // A yaw of 180 and one of -180 are the same heading, so only the size is compared.
        EXPECT_NEAR(std::abs(Hero().EulerAngles().y), 180.0f, 0.1f) << "turned about";
        glm::vec3 toCamera = lobby.CameraPoint->Position() - Hero().Position();
        // Height is dropped so that only the heading counts; a dot product above 0.9 allows about
        // 26 degrees off.
        toCamera.y = 0.0f;
        EXPECT_GT(glm::dot(Hero().Forward(), glm::normalize(toCamera)), 0.9f) << "facing the lobby camera";
        EXPECT_EQ(LiveCamera(), Preset("LobbyCamera"));
        EXPECT_LT(glm::distance(MainCamera().Position(), lobby.CameraPoint->Position()), 0.05f)
            << "the camera films the stage from its camera point";
    }

    HeadlessGame game;
};

TEST_F(LobbyStageTest, TheSecondCameraStandsWhereTheMainCameraIsAfterEveryFrame) {
    ASSERT_TRUE(game.InPlay());
    Lobby& lobby = CurrentLobby();
    const glm::vec3 start = MainCamera().Position();
    Hero().SetPosition(Hero().Position() + glm::vec3(4.0f, 0.0f, -3.0f));  // the game camera sets off
    for (int frame = 0; frame < 30; ++frame) {
        game.Frame();
        EXPECT_LT(glm::distance(lobby.cameraRendererTransform->Position(), MainCamera().Position()), 1e-5f)
            << "frame " << frame;
        // A quaternion and its negative are the same rotation, so the dot product may come out
        // near 1 or near -1.
        EXPECT_GT(std::abs(glm::dot(lobby.cameraRendererTransform->Rotation(), MainCamera().Rotation())),
                  1.0f - 1e-6f)
            << "frame " << frame;
    }
    // Without this the comparisons above would also pass for two cameras that never moved.
    EXPECT_GT(glm::distance(MainCamera().Position(), start), 0.5f) << "the camera was on its way";
}

TEST_F(LobbyStageTest, TheLobbyPanelAfterAPortalTripShowsTheHeroOnTheStageAndPlayGoesOnWhereItWas) {
    ASSERT_TRUE(game.InPlay());
    Travel("PortalToTutorial", WorldType::Tutorial);
    Travel("PortalToBasic", WorldType::Basic);
    const glm::vec3 stood = Hero().Position();
    // Fetched after both trips, since each one changes the current world.
    Lobby& lobby = CurrentLobby();

    Show(UIPanelType::Main);
    ExpectOnTheStage(lobby);
    Show(UIPanelType::Store);
    ExpectOnTheStage(lobby);  // the store opens over the lobby's stage
    Show(UIPanelType::Main);
    ExpectOnTheStage(lobby);

    Show(UIPanelType::Game);
    EXPECT_FALSE(lobby.StageShown());
    EXPECT_LT(glm::distance(Hero().Position(), stood), 0.05f) << "back where the hero stood";
    EXPECT_EQ(LiveCamera(), Preset("GameCamera"));
}

TEST_F(LobbyStageTest, TheResultPanelsWayBackLeadsOntoTheStage) {
    ASSERT_TRUE(game.InPlay());
    Show(UIPanelType::LevelResult);
    // Calls the panel's own handler instead of raising the event through Show, so the handler's
    // route to the lobby is what gets tested. The second of play that Show would add follows by
    // hand.
    GameScene().FindNode("ResultPanel")->GetComponent<ResultPanelController>()->OnBackClick();
    game.Play(1.0f);
    ExpectOnTheStage(CurrentLobby());
}

TEST_F(LobbyStageTest, ThePracticeIslandHasAStageOfItsOwn) {
    ASSERT_TRUE(game.InPlay());
    Lobby& home = CurrentLobby();
    Travel("PortalToTutorial", WorldType::Tutorial);
    Lobby& island = CurrentLobby();
    // Fatal, because with one shared lobby the two StageShown checks below would contradict each
    // other.
    ASSERT_NE(&island, &home);
    Show(UIPanelType::Main);
    ExpectOnTheStage(island);
    EXPECT_FALSE(home.StageShown());
    EXPECT_GT(Hero().Position().x, 150.0f) << "on the practice island";
}

}  // namespace
}  // namespace eh::test
