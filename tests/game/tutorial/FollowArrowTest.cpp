#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "game/boot/ScriptPlayer.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/support/PlayedGame.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"

namespace eh::test {
namespace {

// The script's follow-arrow on a new game with its tutorial: mining, paying a zone and tapping a
// building's panel all come from walking where the arrow points.
TEST(FollowArrowTest, FollowingTheArrowOpensTheFirstZonesAndBuildsTheFireplace) {
    PlayedGame game(false);
    ASSERT_TRUE(game.StartPlay());
    Node* node = game.app->GetScene().CreateNode("ScriptPlayer");
    auto* script = node->AddComponent<ScriptPlayer>();
    script->dependencyContainerSO = &game.app->Registry();
    script->playerStorageSO = &game.app->Storage();
    script->tapHandler = [&game](const std::string& name) { return game.app->tapHandler(name); };
    script->LoadText("follow-arrow 90\n");
    game.Run(90.0f);

    const auto& targets = game.app->Registry().TutorialController->Targets();
    ASSERT_GE(targets.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(targets[i]->IsComplete) << targets[i]->GetNode().name;
    EXPECT_EQ(script->Errors(), 0);
    EXPECT_EQ(game.Record().GetCurrencyWorld().WorldBuilds.GetBuildLevel(BuildType::Fireplace), 1);
}

}  // namespace
}  // namespace eh::test
