/*
 * Taps a building's world-space panel through screen pixels and checks that the hit reaches the
 * right widget and pays or closes. A tap runs from a pixel through the camera view to the event
 * system, which picks a receiver on the panel's canvas; PixelOf() goes the other way to find where
 * a widget is drawn. OpenPanel() has to come before pixels are taken, because the panel is scaled
 * shut until then. One tap is also sent by widget name, to show that it ends in the same handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/buildings/CampFixture.h"
#include "game/presentation/StatusBarBuildView.h"
#include "game/presentation/WorldPanelsView.h"
#include "game/save/PlayerInventory.h"
#include "game/ui/WidgetTaps.h"

namespace eh::test {
namespace {

constexpr glm::vec2 kViewport{1280.0f, 720.0f};

// A building whose panel is laid out like the authored ones: the hit areas under a scale container
// that the panel scales open and shut, a marker with its presence detector beside it.
class WorldPanelTapTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        // Two levels at 10 wood each against 30 in the backpack: one payment brings the level to 1
        // and leaves 20 wood.
        SetPrices(BuildType::MainBuild, {Cost({{ResourceType::Wood, 10}}), Cost({{ResourceType::Wood, 10}})});
        Backpack().AddResource(ResourceType::Wood, 30);
        build = MakePanelledBuild();
        // The tutorial points at the building, so it stands visible.
        static int target;
        // The address of a static int stands for a target and is matched with `tutorial.current`
        // below. No TutorialTarget lives there, so it must not be read through. This is set before
        // LoadBuild(), which has to find the building already pointed at.
        build->tutorialTargets = {reinterpret_cast<TutorialTarget*>(&target)};
        tutorial.complete = false;
        tutorial.current = reinterpret_cast<TutorialTarget*>(&target);
        build->LoadBuild();
        bar = build->StatusBarBuild;

        Node* cameraNode = scene.CreateNode("Camera");
        cameraNode->SetPosition({0.0f, 9.0f, -9.0f});
        cameraNode->LookAt({0.0f, 1.5f, 0.0f});
        camera = cameraNode->AddComponent<Camera>();
        panels = scene.CreateNode("WorldPanels")->AddComponent<WorldPanelsView>();
        view = UiView::FromCamera(*camera, kViewport);
    }

    // Builds the node tree under an inactive holder, so that the building and its panel do not
    // wake before their fields are linked.
    Build* MakePanelledBuild() {
        Node* holder = scene.CreateNode("holder");
        holder->SetActive(false);
        Node* node = scene.CreateNode("MainBuild", holder);
        auto* b = AddWired<Build>(*node, assets);
        b->BuildType = BuildType::MainBuild;
        b->buildBody = node->CreateChild("Body");
        Node* barNode = node->CreateChild("StatusBar");
        auto* panel = AddWired<StatusBarBuild>(*barNode, assets);
        panel->parentBuild = b;
        panel->scaleContainer = barNode->CreateChild("ScaleContainer");
        panel->panelContainer = panel->scaleContainer;
        panel->canvasContainer = panel->scaleContainer->CreateChild("Canvas");
        panel->resourceContainer = panel->canvasContainer->CreateChild("Resources");
        // The node names matter too: TapNamedWidget() finds the hit areas by them.
        panel->eventTrigger = panel->scaleContainer->CreateChild("MainBuildBuildArea");
        panel->closeButton = panel->scaleContainer->CreateChild("MainBuildCloseButton");
        panel->adRewardButton = panel->scaleContainer->CreateChild("MainBuildAdRewardButton");
        panel->TriggerZoneContainer = barNode->CreateChild("TriggerZone");
        panel->upgradeTriggerPoint = panel->TriggerZoneContainer->AddComponent<UpgradeTriggerPoint>();
        panel->StatusBarTrigger = StatusBarTrigger::Create(*panel->TriggerZoneContainer, 1.0f, assets);
        b->StatusBarBuild = panel;
        // Leaving the inactive holder is what wakes the building. It must come before the holder
        // is destroyed, which would take its children along.
        node->SetParent(nullptr);
        scene.DestroyImmediate(holder);
        return b;
    }

    // The screen pixel of the centre of a widget of the panel's canvas, as the canvas is drawn.
    glm::vec2 PixelOf(Node& widget) {
        const Canvas* canvas = bar->scaleContainer->GetComponent<Canvas>();
        std::vector<CanvasFrame> frames;
        CollectCanvasFrames(scene, view, frames);
        CanvasFrame frame;
        for (const CanvasFrame& f : frames)
            if (f.canvas == canvas) frame = f;
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(frame.canvas, canvas);
        const RectTransform& rect = *widget.GetComponent<RectTransform>();
        // Goes up a single level, from the widget to its parent, so it fits only widgets directly
        // under the canvas node, such as the build area and the close button.
        const glm::vec3 local =
            rect.LocalToParent(frame.rect) * glm::vec3(rect.LocalRect(frame.rect).Center(), 1.0f);
        const glm::vec4 world = frame.canvasToWorld * glm::vec4(local.x, local.y, 0.0f, 1.0f);
        return glm::vec2(view.WorldToPixel(glm::vec3(world)));
    }
    void OpenPanel() {
        Run(0.5f);
        ASSERT_TRUE(bar->IsOpen());
        Run(0.3f);  // the open tween
        // The view is taken again after the frames have run, so that pixels match the camera as it
        // now stands.
        view = UiView::FromCamera(*camera, kViewport);
    }
    void TapAt(glm::vec2 pixel) {
        events.PointerDown(view, pixel);
        events.PointerUp(view, pixel);
    }

    Build* build = nullptr;
    StatusBarBuild* bar = nullptr;
    Camera* camera = nullptr;
    WorldPanelsView* panels = nullptr;
    UiView view;
    UiEventSystem events{scene};
};

TEST_F(WorldPanelTapTest, EveryPanelGetsOneView) {
    EXPECT_NE(bar->GetNode().GetComponent<StatusBarBuildView>(), nullptr);
    // The panel already has its view. Attaching again must not add a second one, which would leave
    // the count at 2.
    panels->AttachAll();
    EXPECT_EQ(bar->GetNode().GetComponents<StatusBarBuildView>().size(), 1u);
}

TEST_F(WorldPanelTapTest, ATapOnTheBuildAreaPaysAndATapBesideItDoesNot) {
    OpenPanel();
    const glm::vec2 onButton = PixelOf(*bar->eventTrigger);
    // A button off the side of the screen would make the taps below meaningless, so the test stops
    // here.
    ASSERT_GT(onButton.x, 0.0f);
    ASSERT_LT(onButton.x, kViewport.x);
    EXPECT_EQ(events.ReceiverAt(view, onButton), bar->eventTrigger);

    // 260 pixels to the right is past the panel, so neither paying nor closing may happen.
    const glm::vec2 beside = onButton + glm::vec2(260.0f, 0.0f);
    TapAt(beside);
    EXPECT_EQ(build->BuildLevel, 0) << "a tap beside the panel reaches nothing";
    EXPECT_TRUE(bar->IsOpen());

    TapAt(onButton);
    EXPECT_EQ(build->BuildLevel, 1);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 20);
}

TEST_F(WorldPanelTapTest, AClosedPanelCannotBeHit) {
    // The pixel is measured while the panel is open and kept, so that the later tap aims at where
    // the button was.
    const glm::vec2 onButton = [&] {
        OpenPanel();
        return PixelOf(*bar->eventTrigger);
    }();
    bar->CloseWindow();
    Run(0.3f);
    EXPECT_EQ(events.ReceiverAt(view, onButton), nullptr) << "scaled shut";
    TapAt(onButton);
    EXPECT_EQ(build->BuildLevel, 0);
}

TEST_F(WorldPanelTapTest, TheCloseButtonAndTheScriptTapReachTheSameHandlers) {
    OpenPanel();
    TapAt(PixelOf(*bar->closeButton));
    EXPECT_FALSE(bar->IsOpen()) << "a screen tap on the close button closes";

    // The stick is pushed for one frame and let go before the panel is expected to open again. The
    // test above runs 0.3 s after closing without it, and the panel stays shut.
    Stick({1.0f, 0.0f});
    Frame();
    Stick({0.0f, 0.0f});
    OpenPanel();
    EXPECT_TRUE(TapNamedWidget(scene, "MainBuildBuildArea"));
    EXPECT_EQ(build->BuildLevel, 1) << "the script's tap pays like a screen tap";
    // A name that no widget has is reported as false.
    EXPECT_FALSE(TapNamedWidget(scene, "NoSuchButton"));
}

}  // namespace
}  // namespace eh::test
