#include <benchmark/benchmark.h>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {
namespace {

// 1000 volumes: 700 static triggers on a 60 x 60 field (mines, pick-ups, drop volumes) and 300
// moving spheres (hero, survivors, monsters) that change place every step.
void BM_PhysicsStep1000Volumes(benchmark::State& state) {
    Random::Seed(7);
    Scene scene;
    PhysicsWorld physics(scene);
    physics.SetLayerCollision(1, 1, false);
    std::vector<Node*> movers;
    for (int i = 0; i < 1000; ++i) {
        Node* n = scene.CreateNode("v");
        const bool moving = i % 10 < 3;
        n->layer = moving ? 2 : 1;
        n->SetPosition({Random::Range(-30.0f, 30.0f), 0.0f, Random::Range(-30.0f, 30.0f)});
        Collider::AddSphere(*n, moving ? 0.5f : 0.7f, true);
        if (moving) movers.push_back(n);
    }
    physics.Step();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const glm::vec3 p = movers[i]->Position();
            movers[i]->SetPosition(p + glm::vec3(0.05f * std::sin(t + i), 0.0f, 0.05f * std::cos(t + i)));
        }
        physics.Step();
    }
    state.counters["pairs"] = static_cast<double>(physics.OverlapCount());
}
BENCHMARK(BM_PhysicsStep1000Volumes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eh
