/*
 * Checks text layout against a real font and checks the quads that widgets turn into, without any
 * GPU work. The layout tests go through one fixture helper that refills a shared glyph list, so
 * positions are read from the most recent layout. The batch tests put canvases in a scene, build a
 * batch, and read back quad counts, colours and clip positions. Four vertices make a quad, so
 * vertex 4 * n opens quad n, and quad order is draw order. Tests that need glyphs are skipped when
 * no font can be opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/OffscreenIndicator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatchBuilder.h"

namespace eh {
namespace {

// Returns null when no font could be opened and drops the error text, so callers test the pointer
// and skip.
std::unique_ptr<FontAtlas> OpenSystemFont() {
    std::string error;
    return FontAtlas::Open("", 0, error);
}

class TextLayoutTest : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the tests below use the font
    // without checking it.
    void SetUp() override {
        font = OpenSystemFont();
        if (!font) GTEST_SKIP() << "system font not installed";
    }
    // Clears the glyph list first, so it holds this call's glyphs alone, and returns the size of
    // the laid-out text. A caller comparing two layouts has to save what it needs from the first
    // before calling again.
    glm::vec2 Lay(const std::string& text, TextStyle style, glm::vec2 box = {400, 200}) {
        glyphs.clear();
        return layout.Layout(*font, text, style, box, 1.0f, glyphs);
    }
    std::unique_ptr<FontAtlas> font;
    TextLayout layout;
    std::vector<PlacedGlyph> glyphs;
};

TEST(FontAtlasTest, AMissingFontIsAClearError) {
    std::string error;
    // The error must name the path that was tried, so a wrong path can be recognised from the
    // message.
    EXPECT_EQ(FontAtlas::Open("/nonexistent/font.ttf", 0, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnceAndMarkTheirRows) {
    const Glyph& first = font->GetGlyph(U'等', 32);
    // Taking the dirty rows also resets them: the second take below, after a repeated lookup, must
    // report an empty range.
    const auto dirty = font->TakeDirtyRows();
    EXPECT_LT(dirty.first, dirty.last);
    EXPECT_GT(first.size.x, 10.0f);
    const std::size_t count = font->GlyphCount();
    font->GetGlyph(U'等', 32);
    EXPECT_EQ(font->GlyphCount(), count);
    EXPECT_EQ(font->TakeDirtyRows().last, 0) << "nothing new to upload";
    font->GetGlyph(U'等', 16);
    EXPECT_EQ(font->GlyphCount(), count + 1) << "each size is its own glyph";
}

TEST_F(TextLayoutTest, AlignmentMovesLinesInsideTheBox) {
    TextStyle style;
    style.size = 20;
    style.align = TextAlign::Left;
    Lay("建造", style);
    // Saved now because the next call to Lay replaces the glyphs.
    const float leftX = glyphs.front().min.x;
    style.align = TextAlign::Right;
    const glm::vec2 size = Lay("建造", style);
    // The ink of the last glyph may stop a little short of its advance, hence the tolerance of 4
    // against the box width of 400.
    EXPECT_NEAR(glyphs.back().max.x, 400.0f, 4.0f);
    style.align = TextAlign::Center;
    Lay("建造", style);
    // Comparing the same first glyph in both layouts cancels its side bearing, which leaves half
    // the free width. Text 40 wide would move by (400 - 40) / 2 = 180.
    EXPECT_NEAR(glyphs.front().min.x - leftX, (400.0f - size.x) * 0.5f, 0.01f);
}

TEST_F(TextLayoutTest, LineBreaksAndWrappingAddLines) {
    TextStyle style;
    style.size = 20;
    const float one = Lay("升级", style).y;
    EXPECT_NEAR(Lay("升级\n升级", style).y, 2 * one, 0.01f);
    EXPECT_NEAR(Lay("a\n\nb", style).y, 3 * one, 0.01f) << "an empty line keeps its height";
    style.wrap = true;
    // Twelve characters of about 20 units each fit three to a line in a box of 70, so they need
    // about four lines. The check asks for three or more, to leave room for differing font
    // metrics.
    const glm::vec2 wrapped = Lay("资源不足资源不足资源不足", style, {70, 200});
    EXPECT_GE(wrapped.y, 3 * one - 0.01f);
    EXPECT_LE(wrapped.x, 70.0f);
}

TEST_F(TextLayoutTest, AWrappedLineNeverStartsWithClosingPunctuation) {
    TextStyle style;
    style.size = 20;
    style.wrap = true;
    // Measured in the default box of 400, where the four characters stay on one line even with
    // wrapping on.
    const float four = Lay("资源不足", style).x;
    // Four characters fill the box, so the full stop would open the second line on its own.
    Lay("资源不足。好", style, {four + 1.0f, 200});
    ASSERT_EQ(glyphs.size(), 6u);
    // Glyph 5 is the last character and surely on the second line, which makes it the reference.
    // Layout y grows upwards, so the first line has the larger values.
    const float secondLineY = glyphs[5].min.y;
    EXPECT_NEAR(glyphs[3].min.y, secondLineY, 3.0f) << "the character before the stop moves down with it";
    EXPECT_GT(glyphs[2].min.y, secondLineY + 10.0f) << "the first line stands above";
}

TEST_F(TextLayoutTest, SizeTagsScaleGlyphsAndColourTagsTintThem) {
    TextStyle style;
    style.size = 40;
    style.color = Colors::White;
    Lay("4<size=20><color=red>/9</color></size>", style);
    // Tags produce no glyphs: what remains is "4", "/" and "9", at indices 0 to 2.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].color, PackColor(Colors::White));
    EXPECT_EQ(glyphs[2].color, PackColor(Color(1, 0, 0, 1)));
    const float big = glyphs[0].max.y - glyphs[0].min.y;
    const float small = glyphs[2].max.y - glyphs[2].min.y;
    // The sizes are 20 and 40, so the ratio is near 0.5. The tolerance covers comparing two
    // different digits and rounding to whole pixels.
    EXPECT_NEAR(small / big, 0.5f, 0.15f);
}

class BatchTest : public ::testing::Test {
protected:
    Scene scene;
    UiView view = test::PerspectiveView();
    UiBatch batch;
};

TEST_F(BatchTest, HiddenWidgetsAndZeroFillsDrawNothing) {
    UiBatchBuilder builder;
    Canvas* canvas = test::MakeScreenCanvas(scene);
    Node* a = test::AddImage(canvas->GetNode(), "a", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Node* b = test::AddImage(canvas->GetNode(), "b", {0.5f, 0.5f}, {0, 0}, {100, 100});
    builder.Build(scene, view, batch);
    EXPECT_EQ(batch.QuadCount(), 2u);
    // One image is hidden by its node and the other by a zero fill, so both ways of drawing
    // nothing are needed to reach a count of 0.
    b->SetActive(false);
    a->GetComponent<Image>()->fillMethod = FillMethod::Horizontal;
    a->GetComponent<Image>()->fillAmount = 0.0f;
    builder.Build(scene, view, batch);
    EXPECT_EQ(batch.QuadCount(), 0u);
    // The second image is made active again, so the disabled canvas is what keeps it out of the
    // batch.
    canvas->SetEnabled(false);
    b->SetActive(true);
    builder.Build(scene, view, batch);
    EXPECT_EQ(batch.QuadCount(), 0u) << "a disabled canvas draws nothing";
}

TEST_F(BatchTest, ScreenQuadsLandOnTheirPixels) {
    UiBatchBuilder builder;
    Canvas* canvas = test::MakeScreenCanvas(scene);
    test::AddImage(canvas->GetNode(), "corner", {0, 1}, {0, 0}, {80, 60});
    builder.Build(scene, view, batch);
    ASSERT_EQ(batch.QuadCount(), 1u);
    // Bottom-left vertex of a top-left widget 80 x 60: pixel (0, 60) from the top.
    const glm::vec4 clip = batch.vertices[0].clip;
    EXPECT_NEAR(clip.x / clip.w, -1.0f, 1e-5f);
    // Clip y runs from 1 at the top to -1 at the bottom, so 60 of 600 pixels down gives 1 - 0.2 =
    // 0.8.
    EXPECT_NEAR(clip.y / clip.w, 1.0f - 2.0f * 60.0f / 600.0f, 1e-5f);
}

TEST_F(BatchTest, WorldCanvasesDrawFarthestFirstAndScreenCanvasesLast) {
    UiBatchBuilder builder;
    // The screen canvas is created first, and the near canvas before the far one, so creation
    // order alone would fail the checks below.
    Canvas* screen = test::MakeScreenCanvas(scene);
    test::AddImage(screen->GetNode(), "hud", {0.5f, 0.5f}, {0, 0}, {10, 10})->GetComponent<Image>()->color = {
        0, 0, 1, 1};
    Canvas* nearCanvas = test::MakeWorldCanvas(scene, {0, 0, 0});
    test::AddImage(nearCanvas->GetNode(), "near", {0.5f, 0.5f}, {0, 0}, {10, 10})
        ->GetComponent<Image>()
        ->color = {0, 1, 0, 1};
    Canvas* farCanvas = test::MakeWorldCanvas(scene, {0, 0, 20});
    test::AddImage(farCanvas->GetNode(), "far", {0.5f, 0.5f}, {0, 0}, {10, 10})
        ->GetComponent<Image>()
        ->color = {1, 0, 0, 1};
    builder.Build(scene, view, batch);
    ASSERT_EQ(batch.QuadCount(), 3u);
    // With the camera at z = -10, the red canvas is 30 away and the green one 10. Painting back to
    // front needs red, then green, then the blue screen canvas over both.
    EXPECT_EQ(batch.vertices[0].color, PackColor({1, 0, 0, 1}));
    EXPECT_EQ(batch.vertices[4].color, PackColor({0, 1, 0, 1}));
    EXPECT_EQ(batch.vertices[8].color, PackColor({0, 0, 1, 1}));
}

TEST_F(BatchTest, UpgradePanelWithTextAndBarBuildsWithoutGrowingOnceWarm) {
    auto font = OpenSystemFont();
    if (!font) GTEST_SKIP() << "system font not installed";
    UiBatchBuilder builder(font.get());
    Canvas* canvas = test::MakeWorldCanvas(scene, {0, 1, 0}, CanvasFacing::Vertical);
    Node* title = canvas->GetNode().CreateChild("title");
    title->AddComponent<RectTransform>()->Stretch();
    Text* text = title->AddComponent<Text>();
    text->text = "等级 3\n<color=red>4</color><size=18>/10</size>";
    Node* bar = canvas->GetNode().CreateChild("bar");
    bar->AddComponent<RectTransform>()->Place({0.5f, 0}, {0, 10}, {180, 16});
    bar->AddComponent<Slider>()->SetValue(0.4f);

    builder.Build(scene, view, batch);
    const std::size_t quads = batch.QuadCount();
    // The first line shows three glyphs and the second "4/10" shows four. The space, the line
    // break and the tags add no quads.
    EXPECT_EQ(quads, 2u + 7u) << "track, fill and the seven visible glyphs";
    // The second build must refill the same vertex storage: an equal count shows that it replaces
    // quads instead of appending, an equal capacity that the buffer did not grow.
    const std::size_t capacity = batch.vertices.capacity();
    builder.Build(scene, view, batch);
    EXPECT_EQ(batch.QuadCount(), quads);
    EXPECT_EQ(batch.vertices.capacity(), capacity);

    text->text = "等级 30\n<color=red>4</color><size=18>/10</size>";
    builder.Build(scene, view, batch);
    EXPECT_EQ(batch.QuadCount(), quads + 1) << "a changed text is laid out again";
    text->fontSize *= 2;
    builder.Build(scene, view, batch);
    // Vertex 8 opens the third quad. With two bar quads and eight glyphs, that is a glyph
    // whichever widget is drawn first. The doubled size is recorded here and compared with the
    // restored one.
    const glm::vec4 before = batch.vertices[8].clip;
    text->fontSize /= 2;
    builder.Build(scene, view, batch);
    EXPECT_NE(batch.vertices[8].clip, before) << "and so is a changed size";
}

TEST_F(BatchTest, JoystickDrawsWhereTheDragStarted) {
    UiBatchBuilder builder;
    Canvas* canvas = test::MakeScreenCanvas(scene);
    JoystickView* joystick = canvas->GetNode().CreateChild("joystick")->AddComponent<JoystickView>();
    builder.Build(scene, view, batch);
    // A joystick that has not been shown adds no quads.
    EXPECT_EQ(batch.QuadCount(), 0u);
    joystick->Show({200, 100});
    joystick->SetKnobOffset({30, 0});
    builder.Build(scene, view, batch);
    ASSERT_EQ(batch.QuadCount(), 2u);
    // Averages the corners without dividing by w, which suits screen canvas quads, whose w is 1.
    auto centreNdc = [&](std::size_t quad) {
        glm::vec2 sum(0.0f);
        for (int i = 0; i < 4; ++i)
            sum += glm::vec2(batch.vertices[quad * 4 + i].clip);
        return sum / 4.0f;
    };
    // Show takes pixels from the top left of the 800 x 600 view: x = 200 gives 0.5 - 1 = -0.5, and
    // y = 100 gives 1 - 1/3. The second quad is the knob, moved 30 pixels to x = 230.
    EXPECT_NEAR(centreNdc(0).x, 200.0f / 400.0f - 1.0f, 1e-4f);
    EXPECT_NEAR(centreNdc(0).y, 1.0f - 100.0f / 300.0f, 1e-4f);
    EXPECT_NEAR(centreNdc(1).x, 230.0f / 400.0f - 1.0f, 1e-4f);
    joystick->Hide();
    builder.Build(scene, view, batch);
    EXPECT_EQ(batch.QuadCount(), 0u);
}

TEST(EdgeArrowTest, PointsFromTheEdgeTowardsWhatIsOffScreen) {
    const UiView view = test::PerspectiveView();
    EXPECT_FALSE(ComputeEdgeArrow(view, {0, 0, 0}, 40).offscreen);

    const EdgeArrow right = ComputeEdgeArrow(view, {50, 0, 0}, 40);
    EXPECT_TRUE(right.offscreen);
    // The arrow stops at the margin: 800 - 40 = 760, at half the height because the target is
    // level with the camera.
    EXPECT_NEAR(right.pixel.x, 760.0f, 0.5f);
    EXPECT_NEAR(right.pixel.y, 300.0f, 0.5f);
    EXPECT_NEAR(right.angle, 0.0f, 1e-4f);

    const EdgeArrow up = ComputeEdgeArrow(view, {0, 50, 0}, 40);
    EXPECT_NEAR(up.pixel.y, 40.0f, 0.5f);
    // Pixel y grows downwards but the angle turns counter-clockwise from the right, so straight up
    // is y = 40 with a quarter turn.
    EXPECT_NEAR(up.angle, 3.14159265f / 2, 1e-4f);

    // The target lies 20 behind the camera, where w is negative. A plain perspective divide would
    // mirror x and send the arrow to the left edge.
    const EdgeArrow behind = ComputeEdgeArrow(view, {5, 0, -30}, 40);
    EXPECT_TRUE(behind.offscreen);
    EXPECT_GT(behind.pixel.x, 400.0f) << "behind and to the right still points right";
}

}  // namespace
}  // namespace eh
