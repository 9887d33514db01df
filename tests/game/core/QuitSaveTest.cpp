/*
 * Counts the save lines logged from the moment a running game is notified of quit, focus or pause
 * until it is destroyed. An announced quit saves once and silences the saves of the teardown,
 * while a further frame ends that silence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "game/boot/GameApp.h"
#include "support/HeadlessGame.h"

namespace eh {
namespace {

// What the application tells the game before it is torn down, and how many saves that makes in all.
struct QuitCase {
    const char* name;
    std::function<void(GameApp&)> notify;
    std::size_t saves;
};

TEST(QuitSaveTest, QuittingSavesOnceAndFocusAndPauseChangesStillSave) {
    const std::vector<QuitCase> cases{
        {"quit", [](GameApp& app) { app.NotifyQuit(); }, 1},
        {"quit announced twice",
         [](GameApp& app) {
             app.NotifyQuit();
             app.NotifyQuit();
         },
         1},
        {"focus lost, then quit",
         [](GameApp& app) {
             app.NotifyFocus(false);
             app.NotifyQuit();
         },
         2},
        {"quit, then paused as the window goes",
         [](GameApp& app) {
             app.NotifyQuit();
             app.NotifyPause(true);
         },
         2},
        {"no quit: disabling and destroying save", [](GameApp&) {}, 2},
        {"play goes on after a quit",
         [](GameApp& app) {
             // Gives 3: one save at the quit, then the two of an ordinary teardown, because the
             // frame makes the quit no longer count.
             app.NotifyQuit();
             app.Tick(1.0f / 60.0f);
         },
         3},
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = std::make_unique<test::HeadlessGame>(1, "quit");
        ASSERT_TRUE(game->InPlay());
        // Starts after play has begun, so start-up lines are not counted, and outlives the game,
        // so the teardown's are.
        LogCapture log;
        c.notify(game->App());
        game.reset();
        EXPECT_EQ(log.Count("保存"), c.saves);
    }
}

}  // namespace
}  // namespace eh
