/*
 * Boots the whole game in a temporary directory and presses back in two ways, once as a key in the
 * input state and once through the device services. Each press must close only the window on top,
 * and the game panel must survive a press when no other window is left. SetUp brings the game into
 * play and clears the attack warning before a test begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/DeviceServices.h"
#include "engine/render/InputState.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/boot/GameApp.h"
#include "game/core/UIControllerEvents.h"
#include "game/presentation/GameScreen.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/PopUpAttack.h"
#include "game/ui/RatePopupController.h"

namespace eh::test {
namespace {

// The whole game headless, in play: the back key reaches the screen's windows through the input
// layer (Escape) and through the device (Android's back button).
class GameBackKey : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/emberhold-backkey-XXXXXX";
        dir = mkdtemp(pattern);
        GameAppOptions options;
        options.dataDir = dir;
        options.seed = 2;
        app = std::make_unique<GameApp>(options);
        InputState::SetCurrent(&input);
        // At 60 frames a second the limit is about 33 seconds of game time, so a game that never
        // gets into play fails the assertion below instead of looping forever.
        for (int i = 0; i < 2000 && !app->InPlay(); ++i)
            Frame();
        ASSERT_TRUE(app->InPlay());
        Run(0.5f);
        // An attack warning left open would be another window for the back key to close, which
        // would upset the count of presses.
        if (auto* warning = Find<PopUpAttack>("PopUpAttack"); warning && warning->IsShown())
            warning->OnOkClick();
        Run(0.5f);
    }
    void TearDown() override {
        // The input state is a member of the fixture, so the global pointer to it is cleared
        // first. The app goes before the directory it uses is deleted.
        InputState::SetCurrent(nullptr);
        app.reset();
        std::filesystem::remove_all(dir);
    }
    void Frame() {
        input.BeginFrame();
        app->Tick(1.0f / 60.0f);
    }
    void Run(float seconds) {
        // The small slack keeps rounding in the sum from adding a frame: 0.5 s is 30 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            Frame();
    }
    template <class T>
    T* Find(const char* name) {
        Node* node = app->GetScene().FindNode(name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    void PressEscape() {
        // Frame() leaves no room for a key between BeginFrame and Tick, so the steps are written
        // out here. The release comes after the tick, which lets the game see the key down for
        // that frame.
        input.BeginFrame();
        input.KeyPress(Key::Escape);
        app->Tick(1.0f / 60.0f);
        input.KeyRelease(Key::Escape);
    }
    void PressDeviceBack() {
        DeviceServices::Current().PressBackKey();
        Frame();
    }

    std::string dir;
    std::unique_ptr<GameApp> app;
    InputState input;
};

TEST_F(GameBackKey, EscapeAndTheDevicesBackKeyCloseTheWindowOnTop) {
    auto* topBar = Find<InfoBarController>("InfoBar");
    auto* rating = Find<RatePopupController>("RatePopup");
    ASSERT_NE(topBar, nullptr);
    ASSERT_NE(rating, nullptr);
    ASSERT_TRUE(app->Screen().Tap("SettingsButton"));
    // Raised after the settings are opened, so the rating window lies on top and must close first.
    UIControllerEvents::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
    ASSERT_TRUE(rating->IsShown());

    PressEscape();
    EXPECT_FALSE(rating->IsShown());
    EXPECT_TRUE(topBar->IsSettingsOpen()) << "one press closes one window";

    PressDeviceBack();
    EXPECT_FALSE(topBar->IsSettingsOpen());
    EXPECT_TRUE(app->Screen().GamePanel().IsShowing()) << "the game panel has no way back";
    PressDeviceBack();
    EXPECT_TRUE(app->Screen().GamePanel().IsShowing());
}

}  // namespace
}  // namespace eh::test
