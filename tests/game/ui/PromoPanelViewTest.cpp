/*
 * Checks the view of the loading panel and the swap between loading and game panels. LoadingPanel
 * holds plain values such as text, bar and version, and a scene tick carries them into the widgets
 * of the screen built by GameScreen::Create. Panel requests then switch the containers, and the
 * joystick, which sits outside the UI node, is put to sleep and woken along with them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/SharedAssets.h"
#include "game/presentation/GameScreen.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/PromoPanelView.h"
#include "game/ui/UIController.h"

namespace eh::test {
namespace {

// The screen layer built headless over a loading panel that is not driving a load.
class PromoPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = scene.CreateNode("UI");
        ui->SetActive(false);  // as the app builds it: asleep until everything is in place
        loading = scene.CreateNode("Promo", ui)->AddComponent<LoadingPanel>();
        assets.dependencyContainer = &registry;
        assets.playerStorage = &storage;
        Node* stick = scene.CreateNode("Joystick");
        joystick = AddWired<Joystick>(*stick, assets);
        // The screen is built from the assets, so the container, the storage and the joystick are
        // set up first, and the UI node wakes only after it is complete.
        screen = GameScreen::Create(scene, assets, ui);
        ui->SetActive(true);
    }
    // Drops the screen while the scene and the assets it was built from still exist.
    void TearDown() override { screen.reset(); }

    Scene scene;
    DependencyContainer registry;
    PlayerStorage storage;
    SharedAssets assets;
    Node* ui = nullptr;
    LoadingPanel* loading = nullptr;
    Joystick* joystick = nullptr;
    std::unique_ptr<GameScreen> screen;
};

TEST_F(PromoPanelViewTest, ProgressTextIsDrawnAsRunsOfTheRichTextTags) {
    loading->progressText = LoadingPanel::ProgressText(loading->fontSize, "进度: ", 3, 10);
    // The bar has its own range, apart from the "3/10" in the text: 3 of 12 gives the 0.25
    // expected below.
    loading->barMaxValue = 12.0f;
    loading->barValue = 3.0f;
    loading->versionText = "ver.0.1.0";
    scene.Tick(1.0f / 60.0f);

    const Text& text = *screen->Promo().loadingText;
    std::vector<TextRun> runs;
    // Splits the tagged string into runs with the widget's own colour and size as defaults, so the
    // test compares what would be drawn and not the tags themselves.
    ParseRichText(text.text, text.color, text.fontSize, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "进度: ");
    // The label's size is cut to a whole number after the division, so the expectation does the
    // same: a font size of 36 would give 28.8 and then 28.
    EXPECT_EQ(runs[0].size, static_cast<float>(static_cast<int>(text.fontSize / 1.25f)))
        << "the label is smaller";
    EXPECT_EQ(runs[1].text, "3/10");
    EXPECT_EQ(runs[1].size, text.fontSize);
    EXPECT_FLOAT_EQ(screen->Promo().loadingSlider->NormalizedValue(), 0.25f);
    EXPECT_EQ(screen->Promo().buildVersionText->text, "ver.0.1.0");
}

TEST_F(PromoPanelViewTest, LoadingAndGamePanelsSwapAndTheJoystickSleepsWhileLoading) {
    Node& promo = *screen->Promo().panelContainer;
    Node& game = *screen->GamePanel().panelContainer;
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Promo);
    EXPECT_TRUE(promo.ActiveSelf());
    EXPECT_FALSE(game.ActiveSelf());
    EXPECT_FALSE(joystick->GetNode().ActiveSelf());

    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_FALSE(promo.ActiveSelf());
    // The flag in the LoadingPanel has to follow the node, or the model would still call the
    // container shown after the swap.
    EXPECT_FALSE(loading->containerShown);
    EXPECT_TRUE(game.ActiveSelf());
    EXPECT_TRUE(joystick->GetNode().ActiveSelf());

    // The stick is pushed fully to one side first; otherwise it would be at rest anyway and the
    // last check would prove nothing.
    joystick->SetInput({1.0f, 0.0f}, true);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    EXPECT_FALSE(game.ActiveSelf());
    EXPECT_TRUE(joystick->AtRest()) << "hiding the HUD lets go of the stick";
}

}  // namespace
}  // namespace eh::test
