/*
 * Times the UI work of one frame in the complete game: refreshing the building and zone panels,
 * then building the batch of quads. The fixture starts the game in a temporary folder, ticks it
 * through its start-up load, opens the panels and only then sets up camera, view and font. Its
 * order matters, since the panels are searched for in the loaded scene and the camera is added to
 * that same scene. The benchmark makes one untimed pass before it starts measuring.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiBatchBuilder.h"
#include "game/boot/GameApp.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/presentation/GameScreen.h"
#include "game/presentation/StatusBarBuildView.h"
#include "game/presentation/WorldPanelsView.h"
#include "game/presentation/ZonePanelView.h"
#include "game/save/PlayerStorage.h"

namespace eh {
namespace {

constexpr glm::vec2 kViewport{1280.0f, 720.0f};
// Only decides whether the result gets a warning label; a lower count doesn't stop the benchmark.
constexpr int kWorldPanels = 40;

// The whole game over the Basic world, loaded, with every building and zone panel shown and open.
class ScreenFixture {
public:
    ScreenFixture() {
        // The process id keeps two runs at the same time from sharing a data folder.
        dataDir = std::filesystem::temp_directory_path() / ("eh_screen_bench_" + std::to_string(::getpid()));
        GameAppOptions options;
        options.dataDir = dataDir.string();
        options.seed = 7;
        app = std::make_unique<GameApp>(options);
        Scene& scene = app->GetScene();
        screen = GameScreen::Create(scene, app->Assets(), scene.FindNode("UI"));
        // 360 ticks of 1/60 s stand for six seconds of game time.
        for (int i = 0; i < 6 * 60; ++i)
            scene.Tick(1.0f / 60.0f);  // the start-up load
        ShowEveryPanel();
        FillBackpack();
        // Two ticks after the panels are opened and the backpack filled let the game react to both
        // changes before anything is measured.
        Frame();
        Frame();

        Node* cameraNode = scene.CreateNode("BenchCamera");
        cameraNode->SetPosition({0.0f, 26.0f, -22.0f});
        cameraNode->LookAt({0.0f, 0.0f, 2.0f});
        camera = cameraNode->AddComponent<Camera>();
        view = UiView::FromCamera(*camera, kViewport);
        std::string error;
        // A missing font leaves a null pointer, which the benchmark checks before it builds
        // anything.
        font = FontAtlas::Open("", 0, error);
        builder.SetFont(font.get());
    }
    // The screen goes first because it was created on the app's scene and assets, and the app goes
    // before its data folder is deleted. A failed deletion is reported through the error code and
    // ignored, so it doesn't throw out of the destructor.
    ~ScreenFixture() {
        screen.reset();
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    void ShowEveryPanel() {
        Node& root = app->GetScene().Root();
        std::vector<StatusBar*> bars;
        root.GetComponentsInChildren<StatusBar>(bars, true);
        for (StatusBar* bar : bars) {
            // Activating the bar alone isn't enough, since an inactive ancestor would still hide
            // it. The loop therefore climbs to the root.
            for (Node* n = &bar->GetNode(); n; n = n->Parent())
                n->SetActive(true);
            // Only building bars are also opened and set to full scale; other status bars are just
            // made active.
            if (auto* build = dynamic_cast<StatusBarBuild*>(bar)) {
                build->OnEnter();
                if (build->scaleContainer) build->scaleContainer->SetLocalScale(glm::vec3(1.0f));
            }
        }
        screen->WorldPanels().AttachAll();
        // Counted last, so that the activations and the attaching above are reflected in the
        // number.
        panels = CountWorldCanvases();
    }
    int CountWorldCanvases() const {
        std::vector<Canvas*> canvases;
        app->GetScene().Root().GetComponentsInChildren<Canvas>(canvases);
        int count = 0;
        for (Canvas* canvas : canvases)
            if (canvas->space == CanvasSpace::World && canvas->GetNode().ActiveInHierarchy()) ++count;
        return count;
    }
    void FillBackpack() {
        PlayerData* player = app->Storage().concretePlayerData.get();
        if (!player) return;
        for (ResourceType type :
             {ResourceType::Wood, ResourceType::Rock, ResourceType::Ore, ResourceType::Balk})
            player->playerInventory.AddResource(type, 25);
    }
    void Frame() { app->GetScene().Tick(1.0f / 60.0f); }

    // What a frame does for the UI: every view copies its panel's state, then the batch is built.
    void BuildFrameUi() {
        Node& root = app->GetScene().Root();
        // The views are looked up on the first call only, which is the untimed one, so the search
        // stays out of the measurement. Views created after that call would not be refreshed.
        if (!viewsFound) {
            viewsFound = true;
            root.GetComponentsInChildren<StatusBarBuildView>(buildViews);
            root.GetComponentsInChildren<ZonePanelView>(zoneViews);
        }
        // Refreshing comes before the build, so the batch shows the state of this frame and not of
        // the last.
        for (StatusBarBuildView* v : buildViews)
            v->Refresh();
        for (ZonePanelView* v : zoneViews)
            v->Refresh();
        builder.Build(app->GetScene(), view, batch);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<GameApp> app;
    std::unique_ptr<GameScreen> screen;
    // Borrowed from the app's scene, like the two view lists below, and invalid once the app is
    // reset.
    Camera* camera = nullptr;
    UiView view;
    // Declared before the builder, which was given a raw pointer to it, so the font is destroyed
    // after the builder.
    std::unique_ptr<FontAtlas> font;
    UiBatchBuilder builder;
    UiBatch batch;
    int panels = 0;
    bool viewsFound = false;
    std::vector<StatusBarBuildView*> buildViews;
    std::vector<ZonePanelView*> zoneViews;
};

void BM_ScreenFrameUiBasicWorld(benchmark::State& state) {
    ScreenFixture screen;
    if (!screen.font) {
        state.SkipWithError("system font not installed");
        return;
    }
    screen.BuildFrameUi();  // warm: glyphs rasterised, buffers sized
    for (auto _ : state) {
        screen.BuildFrameUi();
        benchmark::DoNotOptimize(screen.batch.vertices.data());
    }
    state.counters["worldCanvases"] = screen.panels;
    state.counters["buildPanels"] = static_cast<double>(screen.buildViews.size());
    state.counters["zonePanels"] = static_cast<double>(screen.zoneViews.size());
    state.counters["quads"] = static_cast<double>(screen.batch.QuadCount());
    if (screen.panels < kWorldPanels) state.SetLabel("fewer world panels than 40 in the Basic world");
}
BENCHMARK(BM_ScreenFrameUiBasicWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eh
