/*
 * Follows the music, sound and vibration switches of the top bar from a tap to the player record,
 * the off markers, the sound manager and the saved document. Each test starts with a loaded player
 * and a bar built in a fresh scene. Taps go through widget names, and time is then run forward so
 * that the settings panel can finish opening or closing. The reload test throws away scene and
 * record but keeps the store, so what it reads back can only come from the save.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/core/SharedAssets.h"
#include "game/core/SoundManagerEvents.h"
#include "game/core/VibrationController.h"
#include "game/save/SaveStoreFixture.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/WidgetTaps.h"

namespace eh::test {

namespace {

// The top bar over a save store that really loads and saves, so that the switches can be followed
// into the saved document and back.
class SettingsPanel : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Time::Reset();
        storage.LoadPlayer();
        // Loading already applies the stored settings and so records calls. They are dropped here,
        // so that a test sees just its own.
        calls.clear();
        SoundManagerEvents::PlaySomeSoundContinuous.Add(
            this, [this](SoundType type, std::function<bool()>) { continuous.push_back(type); });
        bar = Build(*scene);
    }
    void TearDown() override {
        SoundManagerEvents::PlaySomeSoundContinuous.Remove(this);
        SaveStoreTest::TearDown();
    }
    // Takes the scene as a parameter so that the reload test can build a second bar in a new one.
    // The canvas sleeps while the bar is created and wakes before Show(true), which leaves the
    // settings button usable.
    InfoBarController* Build(Scene& into) {
        Node* canvas = into.CreateNode("ScreenCanvas");
        canvas->SetActive(false);
        SharedAssets assets{.playerStorage = &storage, .gameStorage = &data.gameStorage};
        InfoBarController* made = InfoBarController::Create(*canvas, assets);
        canvas->SetActive(true);
        made->Show(true);
        return made;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f)
            scene->Tick(0.02f);
    }
    // The button toggles: the same tap closes an open panel. The 0.05 s on top of the configured
    // time keeps the check clear of the exact end of the wait. A failed ASSERT leaves this helper,
    // not the calling test.
    void OpenSettings() {
        ASSERT_TRUE(TapNamedWidget(*scene, "SettingsButton"));
        Run(data.gameStorage.GameBaseParameters().TimeToInteractUI() + 0.05f);
    }

    GameData data;
    // Declared before `tweens`, which refers to the scene, so that the tweens are destroyed first.
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::unique_ptr<Tweens> tweens = std::make_unique<Tweens>(*scene);
    InfoBarController* bar = nullptr;
    std::vector<SoundType> continuous;
};

TEST_F(SettingsPanel, EachSwitchTurnsItsSettingOffAppliesItAndShowsItsMarker) {
    struct Case {
        const char* button;
        bool PlayerData::*setting;
        Node* InfoBarController::*marker;
        const char* applied;  // what the sound manager is told
    } cases[] = {
        {"MusicButton", &PlayerData::isMusicOn, &InfoBarController::imageMusicOff, "music off, sound on"},
        {"SoundButton", &PlayerData::isSoundOn, &InfoBarController::imageSoundOff, "music on, sound off"},
        {"VibrationButton", &PlayerData::isVibrationOn, &InfoBarController::imageVibrationOff,
         "music on, sound on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // All three settings go back on directly in the record, since the previous case left its
        // own one off.
        Record().isMusicOn = Record().isSoundOn = Record().isVibrationOn = true;
        calls.clear();
        continuous.clear();
        OpenSettings();
        ASSERT_TRUE(bar->IsSettingsOpen());
        EXPECT_FALSE((bar->*c.marker)->ActiveSelf());

        ASSERT_TRUE(TapNamedWidget(*scene, c.button));
        EXPECT_FALSE(Record().*c.setting);
        EXPECT_TRUE((bar->*c.marker)->ActiveSelf());
        // Exactly one call per tap is expected, and it names both sound settings. The vibration
        // switch too tells the sound manager, with "music on, sound on" unchanged.
        EXPECT_EQ(calls, std::vector<std::string>{c.applied});
        EXPECT_EQ(VibrationController::CanVibration, Record().isVibrationOn);
        const bool musicOn = Record().isMusicOn;
        // Turning off sound or vibration leaves music on, and the melody is asked for once more.
        // Turning music off asks for nothing.
        EXPECT_EQ(continuous.size(), musicOn ? 1u : 0u) << "the melody is asked for only while music is on";

        // Closes the panel, so that OpenSettings() in the next case opens it instead of shutting
        // it.
        ASSERT_TRUE(TapNamedWidget(*scene, "SettingsButton"));
        Run(data.gameStorage.GameBaseParameters().TimeToInteractUI() + 0.05f);
        EXPECT_FALSE(bar->IsSettingsOpen());
        EXPECT_FALSE(bar->settingsPanel->ActiveSelf());
    }
}

TEST_F(SettingsPanel, SwitchesSurviveASaveAndAReload) {
    OpenSettings();
    ASSERT_TRUE(TapNamedWidget(*scene, "MusicButton"));
    ASSERT_TRUE(TapNamedWidget(*scene, "VibrationButton"));
    ASSERT_TRUE(storage.SavePlayer());

    // A second run on the same store.
    tweens.reset();
    // The tweens went first because they refer to this scene. `bar` dangles from here until
    // Build() assigns it again.
    scene.reset();
    // With the old record gone, the values checked after LoadPlayer() have to come from the store.
    storage.concretePlayerData.reset();
    calls.clear();
    storage.LoadPlayer();
    EXPECT_FALSE(Record().isMusicOn);
    EXPECT_TRUE(Record().isSoundOn);
    EXPECT_FALSE(Record().isVibrationOn);
    // Searches instead of comparing the whole list, so other calls recorded during the load do no
    // harm.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "music off, sound on"), calls.end())
        << "the stored settings are applied at load";

    scene = std::make_unique<Scene>();
    tweens = std::make_unique<Tweens>(*scene);
    bar = Build(*scene);
    OpenSettings();
    EXPECT_TRUE(bar->imageMusicOff->ActiveSelf());
    EXPECT_FALSE(bar->imageSoundOff->ActiveSelf());
    EXPECT_TRUE(bar->imageVibrationOff->ActiveSelf());
}

TEST_F(SettingsPanel, TheTopBarShowsTheCoinsWithTheMoneyFormatAndFollowsTheCounter) {
    Record().playerCoins = 12345;
    // Writing the coins does not notify anyone by itself. The bar rewrites its text on this event:
    // 12345 becomes "$12,345".
    PlayerData::PlayerChangeCoinAction.Raise();
    EXPECT_EQ(bar->currencySoft->text, "$12,345");
    bar->Hide();
    EXPECT_FALSE(bar->container->ActiveSelf());
    EXPECT_FALSE(bar->IsSettingsOpen());
    // Shown with false, the bar is visible again but its settings button takes no taps.
    bar->Show(false);
    EXPECT_FALSE(bar->settingsButton->interactable);
}

}  // namespace
}  // namespace eh::test
