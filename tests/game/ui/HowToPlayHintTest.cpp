/*
 * Checks that a new player is shown the controls once, and that the box goes away by itself or at
 * a tap. Start can be called several times in a test: each call builds a new app on the same data
 * directory, which is how a restart of the game is played out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/boot/GameApp.h"
#include "game/ui/HowToPlayHint.h"
#include "game/ui/WidgetTaps.h"

namespace eh {
namespace {

// A new game in a data directory of its own, started as often as a test wants.
class HowToPlayHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/emberhold-hint-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
    }
    void Start() {
        // The old app is destroyed before a new one opens the same directory.
        app.reset();
        Time::Reset();
        GameAppOptions options;
        options.dataDir = dir;
        options.seed = 1;
        app = std::make_unique<GameApp>(options);
        for (int i = 0; i < 2000 && !app->InPlay(); ++i)
            app->Tick(1.0f / 60.0f);
        ASSERT_TRUE(app->InPlay());
        Run(0.5f);
        hint = app->GetScene().Root().GetComponentInChildren<HowToPlayHint>(true);
        // Required on every start, so the hint component must exist even when its box stays
        // hidden.
        ASSERT_NE(hint, nullptr);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            app->Tick(1.0f / 60.0f);
    }
    bool BoxShown() const {
        const Node* box = app->GetScene().FindNode("HowToPlayBox");
        // A missing box and an inactive one both count as not shown.
        return box && box->ActiveInHierarchy();
    }

    std::string dir;
    std::unique_ptr<GameApp> app;
    HowToPlayHint* hint = nullptr;
};

TEST_F(HowToPlayHintTest, TheFirstGameShowsTheControlsOnceAndOnlyOnce) {
    Start();
    EXPECT_TRUE(BoxShown()) << "a newcomer is told how to play";
    for (const char* control : {"WASD", "方向键", "拖动", "Q", "Esc"})
        EXPECT_NE(std::string(HowToPlayHint::Lines).find(control), std::string::npos) << control;
    // The time comes from the hint itself, with half a second more for the box to go.
    Run(hint->showSeconds + 0.5f);
    EXPECT_FALSE(BoxShown()) << "it goes by itself";

    Start();
    EXPECT_FALSE(BoxShown()) << "the next start remembers it was shown";
}

TEST_F(HowToPlayHintTest, ATapPutsItAway) {
    Start();
    ASSERT_TRUE(BoxShown());
    EXPECT_TRUE(TapNamedWidget(app->GetScene(), "HowToPlayBox"));
    EXPECT_FALSE(BoxShown());
}

}  // namespace
}  // namespace eh
