/*
 * Checks that the lobby's widgets move when the screen turns between sideways and upright. The
 * panel is opened once, and the test then changes the global screen size, runs a few frames and
 * reads the horizontal anchors of the widgets by name.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssetWiring.h"
#include "game/core/UIControllerEvents.h"
#include "game/ui/MainPanelController.h"
#include "game/ui/MainPanels.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/UIController.h"

namespace eh::test {
namespace {

// The lobby's texts, stats and play button leave the middle of a sideways screen to the stage.
class MainPanelLayout : public ScreenPanelsTest {
protected:
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        AddWired<UIController>(*canvas, assets);
        CreateMainPanels(*canvas, assets);
        Wake();
    }
    void TearDown() override {
        // The screen size is static and shared with the other tests in the process, so it is put
        // back.
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }
    float AnchorX(const char* name) {
        return scene.FindNode(name)->GetComponent<RectTransform>()->anchorMin.x;
    }

    // Read when the fixture is constructed, before a test can change the size.
    int savedWidth = Screen::width, savedHeight = Screen::height;
};

TEST_F(MainPanelLayout, StandsInAColumnOnTheLeftOfASidewaysScreenAndCentredOnAnUprightOne) {
    struct Case {
        int width, height;
        // The sideways size comes twice to show that the column also returns after an upright
        // screen.
        float x;
    } cases[] = {{1280, 720, MainPanelController::kLandscapeColumnX},
                 {720, 1280, 0.5f},
                 {1280, 720, MainPanelController::kLandscapeColumnX}};
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    for (const Case& c : cases) {
        Screen::width = c.width;
        Screen::height = c.height;
        Run(0.1f);  // the screen turns while the lobby is up
        for (const char* widget : {"LevelText", "TotalDays", "PlayerStats", "MainPlayButtonRect"})
            EXPECT_FLOAT_EQ(AnchorX(widget), c.x) << widget << " on " << c.width << "x" << c.height;
        // An anchor of 1 is the right edge, which must hold in both orientations.
        EXPECT_FLOAT_EQ(AnchorX("MainStoreButtonRect"), 1.0f) << "the store button keeps its corner";
    }
}

}  // namespace
}  // namespace eh::test
