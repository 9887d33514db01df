#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

namespace eh {
namespace {

// Stand-ins for a world's mix: many kinds of component, few of the one looked for.
class Trunk : public Component {};
class Leaves : public Component {};
class Marker : public Component {};
class Target : public Component {};

// A world-sized hierarchy: 400 groups of 36 nodes (14 400), with a Target in every 40th group.
void BuildWorld(Scene& scene) {
    for (int g = 0; g < 400; ++g) {
        Node* group = scene.CreateNode("group");
        if (g % 40 == 0) group->AddComponent<Target>();
        for (int m = 0; m < 5; ++m) {
            Node* mine = group->CreateChild("mine");
            mine->AddComponent<Trunk>();
            for (int p = 0; p < 6; ++p) {
                Node* piece = mine->CreateChild("piece");
                if (p % 2 == 0) {
                    piece->AddComponent<Leaves>();
                } else {
                    piece->AddComponent<Marker>();
                }
            }
        }
    }
}

void BM_SceneFindComponentsAmong14kNodes(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    BuildWorld(scene);
    std::vector<Target*> found;
    for (auto _ : state) {
        found.clear();
        scene.Root().GetComponentsInChildren<Target>(found, true);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_SceneFindComponentsAmong14kNodes)->Unit(benchmark::kMicrosecond);

// 300 status-bar-like nodes, each with a few children, told the same scale every frame.
void BM_SceneUnchangedScaleWrites(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    std::vector<Node*> bars;
    for (int i = 0; i < 300; ++i) {
        Node* bar = scene.CreateNode("bar");
        for (int c = 0; c < 6; ++c)
            bar->CreateChild("line");
        bars.push_back(bar);
    }
    for (auto _ : state) {
        for (Node* bar : bars)
            bar->SetLocalScale(glm::vec3(2.2f));
        benchmark::DoNotOptimize(bars.front()->TransformVersion());
    }
}
BENCHMARK(BM_SceneUnchangedScaleWrites)->Unit(benchmark::kMicrosecond);

// 400 endless idle sways, as on a world's mines, with visuals shown (a window) or not (headless).
void BM_TweenIdleSways(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Tweens tweens(scene, 512);
    tweens.SetVisualsShown(state.range(0) != 0);
    for (int i = 0; i < 400; ++i) {
        Node* body = scene.CreateNode("body");
        for (int p = 0; p < 4; ++p)
            body->CreateChild("piece");
        Tweens::ShakeRotation(body, 0.5f, glm::vec3(0.3f), 1, 90.0f, true).SetLoops(-1).SetVisualOnly();
    }
    for (auto _ : state)
        scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_TweenIdleSways)->Arg(1)->Arg(0)->ArgName("shown")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
