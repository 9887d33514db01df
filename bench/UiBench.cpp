/*
 * Times three parts of the UI: building the quad batch for 40 world-space panels, finding the
 * receiver under a tap, and parsing rich text. The first two share a fixture that lays out the
 * panels in front of a camera and takes the view from it. The panels are put together by small
 * helpers that create a placed node and add the visible component to it.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatchBuilder.h"
#include "engine/ui/UiEventSystem.h"

namespace eh {
namespace {

// The tap benchmark wraps its pixels at the same 1080 and 1920, so the numbers must be changed
// together.
constexpr glm::vec2 kViewport{1080.0f, 1920.0f};

// Adds the RectTransform and returns the node, so the caller can put an image, text or slider on
// an element that already has its place.
Node* Widget(Node& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Node* node = parent.CreateChild("widget");
    node->AddComponent<RectTransform>()->Place(anchor, position, size);
    return node;
}

// Returns the component so that callers can set colour or alignment in the same statement.
Text* AddText(Node& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, std::string text,
              float fontSize) {
    Text* t = Widget(parent, anchor, position, size)->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    return t;
}

// An upgrade panel as the buildings show it: background, title, level, three have/need lines with
// icons, a progress bar, and a receiver for the tap.
void BuildUpgradePanel(Scene& scene, glm::vec3 position) {
    Node* root = scene.CreateNode("StatusBarBuild");
    root->SetPosition(position);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->space = CanvasSpace::World;
    canvas->size = {320, 260};
    canvas->facing = CanvasFacing::Vertical;
    // The panel has the same size as the canvas and is centred on it, so it covers the whole area.
    Node* panel = Widget(*root, {0.5f, 0.5f}, {0, 0}, {320, 260});
    Image* background = panel->AddComponent<Image>();
    background->color = {0.1f, 0.1f, 0.12f, 0.85f};
    background->cornerRadius = 24;
    // Gives the tap benchmark something to find.
    panel->AddComponent<PointerReceiver>();
    AddText(*panel, {0.5f, 1}, {0, -10}, {300, 40}, "主仓库", 30);
    AddText(*panel, {0.5f, 1}, {0, -48}, {300, 30}, "等级 3", 22)->color = {1, 0.85f, 0.3f, 1};
    for (int line = 0; line < 3; ++line) {
        // The three lines are 42 units apart, at y = 40, -2 and -44. Icon and text share the
        // value, which keeps them level.
        const float y = 40 - 42.0f * line;
        Image* icon = Widget(*panel, {0.5f, 0.5f}, {-100, y}, {34, 34})->AddComponent<Image>();
        icon->shape = ImageShape::Circle;
        icon->color = {0.6f, 0.4f, 0.2f, 1};
        // The tag colours only the first number, so the text has two differently coloured parts to
        // lay out.
        AddText(*panel, {0.5f, 0.5f}, {20, y}, {180, 34}, "<color=#FF5040>14</color>/20", 26)->alignment =
            TextAlign::Left;
    }
    Slider* bar = Widget(*panel, {0.5f, 0}, {0, 24}, {260, 18})->AddComponent<Slider>();
    bar->cornerRadius = 9;
    bar->SetValue(0.6f);
}

class UiFixture {
public:
    UiFixture() {
        std::string error;
        // The font may be null. The batch benchmark checks for that and skips, while the tap
        // benchmark never uses the builder and so runs without the check.
        font = FontAtlas::Open("", 0, error);
        Node* cameraNode = scene.CreateNode("camera");
        cameraNode->SetPosition({0, 18, -14});
        cameraNode->SetEulerAngles({50, 0, 0});
        camera = cameraNode->AddComponent<Camera>();
        // Eight columns and five rows: the last panel, i = 39, is in column 7 and row 4, at x = 14
        // and z = 20. The row needs the integer division before the cast.
        for (int i = 0; i < 40; ++i)
            BuildUpgradePanel(
                scene, {static_cast<float>(i % 8) * 4.0f - 14.0f, 1.5f, static_cast<float>(i / 8) * 5.0f});
        view = UiView::FromCamera(*camera, kViewport);
        builder.SetFont(font.get());
    }
    // Declared before the builder, which holds a raw pointer to it, so it is destroyed later.
    std::unique_ptr<FontAtlas> font;
    Scene scene;
    Camera* camera = nullptr;
    UiView view;
    UiBatchBuilder builder;
    UiBatch batch;
};

void BM_UiBatchFortyWorldPanels(benchmark::State& state) {
    UiFixture ui;
    if (!ui.font) {
        state.SkipWithError("system font not installed");
        return;
    }
    ui.builder.Build(ui.scene, ui.view, ui.batch);  // warm: glyphs rasterised, buffers sized
    for (auto _ : state) {
        ui.builder.Build(ui.scene, ui.view, ui.batch);
        benchmark::DoNotOptimize(ui.batch.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(ui.batch.QuadCount());
}
BENCHMARK(BM_UiBatchFortyWorldPanels)->Unit(benchmark::kMicrosecond);

void BM_UiTapFortyWorldPanels(benchmark::State& state) {
    UiFixture ui;
    UiEventSystem events(ui.scene);
    int i = 0;
    for (auto _ : state) {
        // 97 and 193 share no factor with 1080 and 1920, so the taps spread over the screen
        // instead of repeating a few points. For i = 12 the pixel is (84, 396). The sequence is
        // the same in every run.
        const glm::vec2 pixel(static_cast<float>((i * 97) % 1080), static_cast<float>((i * 193) % 1920));
        benchmark::DoNotOptimize(events.ReceiverAt(ui.view, pixel));
        ++i;
    }
}
BENCHMARK(BM_UiTapFortyWorldPanels)->Unit(benchmark::kMicrosecond);

// The text has three tagged stretches, one untagged one and multi-byte characters. The run list is
// kept between passes, so its memory can be used again.
void BM_RichTextParse(benchmark::State& state) {
    const std::string text = "<size=20>进度: </size>{0}<color=#FF5040>14</color><size=13>/{1}</size>";
    std::vector<TextRun> runs;
    for (auto _ : state) {
        ParseRichText(text, Colors::White, 26.0f, runs);
        benchmark::DoNotOptimize(runs.data());
    }
}
BENCHMARK(BM_RichTextParse);

}  // namespace
}  // namespace eh
