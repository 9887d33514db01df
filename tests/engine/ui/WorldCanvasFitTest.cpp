/*
 * Tests how world canvases are fitted to the screen: moved or hidden to keep clear of HUD boxes,
 * held between height limits, sorted, and dropped when seen from behind. The first test checks the
 * shift arithmetic on plain rectangles. The others place canvases in a scene and collect frames,
 * which is where the fitting takes effect, then measure those frames in pixels. Rectangles are
 * given as a least corner and a size, with y growing downwards from the top of an 800 x 600 view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/UiRaycaster.h"

namespace eh::test {
namespace {

// The comparisons are strict, so rectangles that merely touch do not overlap: spans 0 to 200 and
// 200 to 400 are apart.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// Allows half a pixel on each side for rounding in the projection.
bool Inside(const UiRect& r, glm::vec2 viewport) {
    return r.min.x >= -0.5f && r.min.y >= -0.5f && r.Max().x <= viewport.x + 0.5f &&
           r.Max().y <= viewport.y + 0.5f;
}

TEST(KeepClearShiftTest, TheLeastShiftOutOfTheAreasAndIntoTheViewport) {
    const glm::vec2 viewport(800.0f, 600.0f);
    // This box spans x from 0 to 200 and y from 100 to 300; the next spans x from 500 to 800 and y
    // from 0 to 80.
    const UiRect hudLeft{{0.0f, 100.0f}, {200.0f, 200.0f}};
    const UiRect hudTop{{500.0f, 0.0f}, {300.0f, 80.0f}};
    struct Case {
        const char* name;
        UiRect bounds;
        std::vector<UiRect> areas;
        glm::vec2 expected;
    };
    // A shift out of a box leaves a gap of 4 pixels. In the second case the left edge goes from
    // 150 to 204, a shift of 54. In the top box case, the top goes from -30 to 80 + 4 = 84, a
    // shift of 114. In the first case with two boxes, moving right by 24 would reach x = 504 and
    // run into the top box, so the answer is up by 24, from a bottom edge of 120 to 96.
    const Case cases[] = {
        {"clear already", {{300, 200}, {200, 100}}, {hudLeft, hudTop}, {0, 0}},
        {"out of the left box by its right edge, a little beyond",
         {{150, 150}, {200, 100}},
         {hudLeft},
         {54, 0}},
        {"over the top edge of the screen", {{300, -40}, {100, 100}}, {}, {0, 40}},
        {"past the right edge", {{750, 300}, {100, 100}}, {}, {-50, 0}},
        {"pushed off the top into the top box", {{600, -30}, {100, 60}}, {hudTop}, {0, 114}},
        {"between two boxes, up out of the lower one", {{180, 60}, {300, 60}}, {hudLeft, hudTop}, {0, -24}},
        {"between two boxes side by side, out over them",
         {{140, 150}, {100, 100}},
         {hudLeft, {{220, 100}, {580, 200}}},
         {0, -150}},  // up to the screen's edge: the gap would leave it
    };
    for (const Case& c : cases) {
        const glm::vec2 shift = KeepClearShift(c.bounds, viewport, c.areas);
        EXPECT_NEAR(shift.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(shift.y, c.expected.y, 1e-3f) << c.name;
    }
}

class WorldCanvasFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = MakeScreenCanvas(scene);
        // A HUD box on the left half of the screen's middle band.
        hud = AddImage(screen->GetNode(), "Hud", {0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
        // Marks the box as an area that world canvases must respect; the image alone would reserve
        // nothing.
        hud->AddComponent<KeepClearArea>();
        panel = MakeWorldCanvas(scene, {0.0f, 0.0f, 0.0f}, CanvasFacing::Billboard);
    }
    // Collects again on every call, so changes to the scene are seen. The result points into the
    // shared list and is good only until the next collection. Null means the canvas was left out.
    const CanvasFrame* FrameOf(const Canvas* canvas) {
        CollectCanvasFrames(scene, view, frames);
        for (const CanvasFrame& frame : frames)
            if (frame.canvas == canvas) return &frame;
        return nullptr;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value, so the empty
    // list still needs its own fallback.
    UiRect HudPixels() {
        std::vector<UiRect> areas;
        CollectKeepClearAreas(scene, view, areas);
        EXPECT_EQ(areas.size(), 1u);
        return areas.empty() ? UiRect{} : areas.front();
    }

    Scene scene;
    UiView view = PerspectiveView();
    // The scene owns these objects, and SetUp fills the pointers in before each test.
    Canvas* screen = nullptr;
    Node* hud = nullptr;
    Canvas* panel = nullptr;
    std::vector<CanvasFrame> frames;
};

TEST_F(WorldCanvasFitTest, KeepClearAreasAreTheWidgetsPixels) {
    const UiRect hudPixels = HudPixels();
    EXPECT_NEAR(hudPixels.min.x, 0.0f, 0.5f);
    // A box 200 tall, centred on the left edge of a view 600 tall, starts at 300 - 100 = 200.
    EXPECT_NEAR(hudPixels.min.y, 200.0f, 0.5f);
    EXPECT_NEAR(hudPixels.size.x, 400.0f, 0.5f);
    EXPECT_NEAR(hudPixels.size.y, 200.0f, 0.5f);
    hud->SetActive(false);
    std::vector<UiRect> areas;
    CollectKeepClearAreas(scene, view, areas);
    EXPECT_TRUE(areas.empty()) << "a hidden box reserves nothing";
}

TEST_F(WorldCanvasFitTest, AMovingCanvasIsDrawnAndHitBesideTheHud) {
    // Measured while the canvas has no keep-clear rule, as the reference for the move. At a
    // distance of 10, its 2 m width covers about 104 pixels around x = 400, so its left half lies
    // on the HUD.
    const UiRect where = PixelBounds(*FrameOf(panel), view);
    ASSERT_TRUE(Overlap(where, HudPixels())) << "the panel stands in the middle of the screen";
    panel->keepClear = CanvasKeepClear::Move;
    const CanvasFrame* frame = FrameOf(panel);
    ASSERT_NE(frame, nullptr);
    const UiRect moved = PixelBounds(*frame, view);
    EXPECT_FALSE(Overlap(moved, HudPixels()));
    EXPECT_TRUE(Inside(moved, view.size));
    EXPECT_NEAR(moved.size.x, where.size.x, 1.0f) << "moved, not resized";

    // Gives the ray a widget to hit that fills the whole panel.
    AddImage(panel->GetNode(), "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
    UiRaycaster raycaster;
    // Aims at the place where the panel was moved to, so drawing and hit testing must use the same
    // fitted frame.
    const UiHit hit = raycaster.Raycast(scene, view, moved.Center());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.canvasNode, &panel->GetNode()) << "taps find it where it is drawn";
}

TEST_F(WorldCanvasFitTest, AHidingCanvasIsLeftOutWhileItOverlapsTheHud) {
    panel->keepClear = CanvasKeepClear::Hide;
    EXPECT_EQ(FrameOf(panel), nullptr);
    // At this distance one metre is about 52 pixels, so the centre moves to about x = 530 and the
    // left edge to 478, past the HUD's edge at 400.
    panel->GetNode().SetPosition({2.5f, 0.0f, 0.0f});  // right of the HUD box
    EXPECT_NE(FrameOf(panel), nullptr);
}

TEST_F(WorldCanvasFitTest, ScreenHeightIsHeldBetweenItsLimits) {
    hud->SetActive(false);
    // The limits are fractions of the view's height, and 0 means no limit. At z = 60 the panel
    // would be about 7 pixels tall and is grown to 0.25 * 600 = 150. At z = -8 it would be about
    // 260 and is shrunk to 0.2 * 600 = 120. The node's scale multiplies the limited size, so a
    // scale of 0.5 gives 75 and an opening animation remains visible.
    struct Case {
        const char* name;
        float z, nodeScale, minHeight, maxHeight, expectedPixels;
    };
    // The view is 600 pixels tall and wide enough: the shorter side is its height.
    const Case cases[] = {
        {"far away, grown to the least height", 60.0f, 1.0f, 0.25f, 0.0f, 150.0f},
        {"close up, shrunk to the most", -8.0f, 1.0f, 0.0f, 0.2f, 120.0f},
        {"half way through an opening tween", 60.0f, 0.5f, 0.25f, 0.0f, 75.0f},
    };
    for (const Case& c : cases) {
        panel->GetNode().SetPosition({0.0f, 0.0f, c.z});
        panel->GetNode().SetLocalScale(glm::vec3(c.nodeScale));
        panel->minScreenHeight = c.minHeight;
        panel->maxScreenHeight = c.maxHeight;
        const CanvasFrame* frame = FrameOf(panel);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_NEAR(PixelBounds(*frame, view).size.y, c.expectedPixels, 1.0f) << c.name;
    }
}

TEST_F(WorldCanvasFitTest, AHigherSortOrderDrawsOverNearerWorldCanvases) {
    hud->SetActive(false);
    Canvas* nearer = MakeWorldCanvas(scene, {0.0f, 0.0f, -5.0f}, CanvasFacing::Billboard);
    // Collects again on each call and leaves out screen canvases, so the list holds world canvases
    // in draw order.
    auto order = [&] {
        CollectCanvasFrames(scene, view, frames);
        std::vector<const Canvas*> world;
        for (const CanvasFrame& frame : frames)
            if (!frame.IsScreen()) world.push_back(frame.canvas);
        return world;
    };
    EXPECT_EQ(order(), (std::vector<const Canvas*>{panel, nearer})) << "farthest first";
    // The nearer canvas keeps order 0. A later place in the list means being drawn on top, so sort
    // order counts before distance.
    panel->sortOrder = 1;
    EXPECT_EQ(order(), (std::vector<const Canvas*>{nearer, panel}));
}

TEST_F(WorldCanvasFitTest, ASignSeenFromItsBackIsNeitherDrawnNorCollected) {
    hud->SetActive(false);
    struct Case {
        const char* name;
        CanvasFacing facing;
        float yawDegrees;
        bool collected;
    };
    // The sign stands in the middle of the view, so it shows its back once turned more than 90
    // degrees: 60 is kept, 120 is not. The other two facings set their own direction, so the
    // node's turn of 180 degrees does not hide them.
    for (const Case& c :
         std::vector<Case>{{"facing the camera", CanvasFacing::Node, 0.0f, true},
                           {"turned a little", CanvasFacing::Node, 60.0f, true},
                           {"turned its back", CanvasFacing::Node, 180.0f, false},
                           {"turned away past the side", CanvasFacing::Node, 120.0f, false},
                           {"a billboard always faces", CanvasFacing::Billboard, 180.0f, true},
                           {"upright, turning with the camera", CanvasFacing::Vertical, 180.0f, true}}) {
        // A scene of its own for each case, so the number of frames speaks for this one sign.
        Scene local;
        Canvas* sign = MakeWorldCanvas(local, {0.0f, 0.0f, 0.0f}, c.facing);
        sign->GetNode().SetRotation(glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
        CollectCanvasFrames(local, view, frames);
        EXPECT_EQ(frames.size(), c.collected ? 1u : 0u) << c.name;
    }
}

}  // namespace
}  // namespace eh::test
