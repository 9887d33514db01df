/*
 * Renders whole frames into a small window and checks the pixels read back, so that shapes and
 * colours made in the shader are covered as well as the batch. The fixture opens the window, then
 * builds the renderer, the font and the overlay that draws the scene's canvases during Render.
 * Each test sets up its widgets, renders one frame, and samples points whose place follows from
 * the layout. Where a shape must leave a gap, the sample is compared with a nearby background
 * pixel, so no clear colour is assumed. Without a GL context the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/OffscreenIndicator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"

namespace eh {
namespace {

constexpr int kWidth = 320, kHeight = 240;

// Takes y from the top, as the layout numbers are easier to read that way, while the buffer starts
// at the bottom row. For (20, 15) the row is 239 - 15 = 224 and the byte index (224 * 320 + 20) *
// 3 = 215100. There is no bounds check, so coordinates must lie inside the window.
glm::vec3 PixelAt(const std::vector<std::uint8_t>& bottomUp, int x, int yFromTop) {
    const int y = kHeight - 1 - yFromTop;
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
    return glm::vec3(bottomUp[i], bottomUp[i + 1], bottomUp[i + 2]) / 255.0f;
}

// Draws real canvases through the renderer's overlay into an off-screen window.
class UiRendererTest : public ::testing::Test {
protected:
    // Runs once before the first window is opened, because SDL reads the variable when its video
    // starts. Setting EH_RENDER_TEST_DISPLAY to any value keeps the normal video driver.
    static void SetUpTestSuite() {
        if (!std::getenv("EH_RENDER_TEST_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    void SetUp() override {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        try {
            // A machine without a usable display or driver skips the test here. The members below
            // then stay null, which is fine since the body does not run.
            window = Window::Open(options);
        } catch (const WindowError& e) {
            GTEST_SKIP() << "no GL context: " << e.what();
        }
        renderer = std::make_unique<Renderer>();
        renderer->SetViewport(kWidth, kHeight);
        std::string error;
        // The font may be null: only the text test needs it and makes that check itself, so the
        // shape tests still run without a font.
        font = FontAtlas::Open("", 0, error);
        overlay = std::make_unique<UiOverlay>(*renderer, scene, font.get());
        Node* cameraNode = scene.CreateNode("camera");
        // Ten units in front of the origin, so a world canvas at the origin appears in the middle
        // of the image.
        cameraNode->SetPosition({0, 0, -10});
        cameraNode->AddComponent<Camera>();
    }
    std::vector<std::uint8_t> RenderFrame() {
        // The overlay is not called directly: having been built on this renderer, it draws as part
        // of Render.
        renderer->Render(scene, 1.0f / 60.0f);
        return ReadFramebufferRgb(kWidth, kHeight);
    }

    // Members are destroyed in reverse order, and that order matters: the overlay goes before the
    // font and renderer it was given, the renderer before the window that holds its GL context,
    // and the scene last.
    Scene scene;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<UiOverlay> overlay;
};

TEST_F(UiRendererTest, ScreenAndWorldWidgetsShowTheirColoursWhereTheyAre) {
    Canvas* screen = test::MakeScreenCanvas(scene);
    // Replaces the helper's 800 x 600 with the window's own size, so one canvas unit is one pixel
    // and the sample points can be worked out directly.
    screen->referenceResolution = {kWidth, kHeight};
    Node* corner = test::AddImage(screen->GetNode(), "corner", {0, 1}, {0, 0}, {60, 40});
    // With the pivot at its top left, the widget covers x from 0 to 60 and y from 0 to 40 from the
    // top, so the sample at (20, 15) is well inside.
    corner->GetComponent<RectTransform>()->pivot = {0, 1};
    corner->GetComponent<Image>()->color = {1, 0, 0, 1};
    Node* ring = test::AddImage(screen->GetNode(), "ring", {1, 0}, {-40, 40}, {60, 60});
    ring->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    ring->GetComponent<Image>()->shape = ImageShape::Circle;
    ring->GetComponent<Image>()->color = {0, 1, 0, 1};
    // The ring has a radius of 30, so an outline of 6 fills the distances from 24 to 30 and leaves
    // the middle open.
    ring->GetComponent<Image>()->outline = 6;

    Canvas* world = test::MakeWorldCanvas(scene, {0, 0, 0}, CanvasFacing::Billboard);
    Node* panel = test::AddImage(world->GetNode(), "panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    panel->GetComponent<Image>()->color = {0, 0, 1, 1};
    panel->GetComponent<Image>()->cornerRadius = 20;

    const auto pixels = RenderFrame();
    // Rounded corners, circles and outlines still cost one quad per widget.
    EXPECT_EQ(overlay->LastBatch().QuadCount(), 3u);
    const glm::vec3 red = PixelAt(pixels, 20, 15);
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g, 0.1f);
    const glm::vec3 blue = PixelAt(pixels, kWidth / 2, kHeight / 2);
    EXPECT_GT(blue.b, 0.9f);
    // The ring's centre is 40 pixels in from the right and bottom edges. An offset of 27 is the
    // middle of its band, away from the smoothed edges.
    const glm::vec3 ringEdge = PixelAt(pixels, kWidth - 40 + 27, kHeight - 40);
    const glm::vec3 ringHole = PixelAt(pixels, kWidth - 40, kHeight - 40);
    EXPECT_GT(ringEdge.g, 0.8f) << "outline drawn";
    const glm::vec3 background = PixelAt(pixels, kWidth / 2, kHeight - 5);
    EXPECT_LT(glm::length(ringHole - background), 0.05f) << "inside of an outline left empty";
}

TEST_F(UiRendererTest, TextDrawsGlyphsFromTheAtlas) {
    if (!font) GTEST_SKIP() << "system font not installed";
    Canvas* screen = test::MakeScreenCanvas(scene);
    screen->referenceResolution = {kWidth, kHeight};
    Node* label = screen->GetNode().CreateChild("label");
    label->AddComponent<RectTransform>()->Stretch();
    Text* text = label->AddComponent<Text>();
    text->text = "<color=#FFFF00>建造</color>";
    text->fontSize = 120;
    const auto pixels = RenderFrame();
    int lit = 0;
    // Two characters of 120 pixels make a block of 240 x 120 in the middle of the window. Every
    // second pixel each way gives 120 * 60 = 7200 samples.
    for (int y = 60; y < 180; y += 2)
        for (int x = 40; x < 280; x += 2) {
            const glm::vec3 p = PixelAt(pixels, x, y);
            if (p.r > 0.8f && p.g > 0.8f && p.b < 0.3f) ++lit;
        }
    EXPECT_GT(lit, 200) << "yellow strokes of the two characters";
    // At most half of the samples may be lit. A quad drawn without the glyph's coverage would
    // light nearly all of them.
    EXPECT_LT(lit, 60 * 120 / 2) << "but not a solid block";
}

TEST_F(UiRendererTest, RadialFillsAndEdgeArrowsAreShapedInTheShader) {
    Canvas* screen = test::MakeScreenCanvas(scene);
    screen->referenceResolution = {kWidth, kHeight};
    Node* dial = test::AddImage(screen->GetNode(), "dial", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Image* image = dial->GetComponent<Image>();
    image->shape = ImageShape::Circle;
    image->color = {1, 0, 0, 1};
    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = 0.5f;  // clockwise from 12 o'clock: the right half
    auto* arrow = screen->GetNode().CreateChild("arrow")->AddComponent<OffscreenIndicator>();
    arrow->color = {0, 1, 0, 1};
    arrow->marginPixels = 20;
    arrow->SetTarget({100, 0, 0});  // far to the right of the camera's view

    const auto pixels = RenderFrame();
    // The dial has a radius of 50, so 25 pixels to either side is inside the circle: one point in
    // the filled half, the other in the empty half.
    const glm::vec3 right = PixelAt(pixels, kWidth / 2 + 25, kHeight / 2);
    const glm::vec3 left = PixelAt(pixels, kWidth / 2 - 25, kHeight / 2);
    EXPECT_GT(right.r, 0.9f);
    // Taken on the same row at 80 pixels from the centre, beyond the dial's edge.
    const glm::vec3 backgroundLeft = PixelAt(pixels, kWidth / 2 - 80, kHeight / 2);
    EXPECT_LT(glm::length(left - backgroundLeft), 0.05f) << "the unfilled half is not drawn";
    EXPECT_TRUE(arrow->Showing());
    // The arrow sits on the margin at x = 320 - 20 = 300, at half the height.
    const glm::vec3 atEdge = PixelAt(pixels, kWidth - 20, kHeight / 2);
    // This point (315, 102) is in the corner of the arrow's square but outside its slanted side,
    // so it must show the background.
    const glm::vec3 besideTip = PixelAt(pixels, kWidth - 20 + 15, kHeight / 2 - 18);
    EXPECT_GT(atEdge.g, 0.9f) << "arrow drawn at the right edge";
    const glm::vec3 backgroundBeside = PixelAt(pixels, kWidth / 2 + 100, kHeight / 2 - 18);
    EXPECT_LT(glm::length(besideTip - backgroundBeside), 0.05f) << "as a triangle, not a box";
}

}  // namespace
}  // namespace eh
