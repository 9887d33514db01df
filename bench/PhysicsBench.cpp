#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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

// A camp at rest: 600 trigger volumes standing in 200 overlapping clusters (a tree in its zone's
// volume, a mine in its drop volume) and a few movers; only the movers' pairs need testing again.
void BM_PhysicsStepRestingPairs(benchmark::State& state) {
    Random::Seed(11);
    Scene scene;
    PhysicsWorld physics(scene);
    std::vector<Node*> movers;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 at{Random::Range(-40.0f, 40.0f), 0.0f, Random::Range(-40.0f, 40.0f)};
        for (int j = 0; j < 3; ++j) {
            Node* n = scene.CreateNode("v");
            n->layer = 1;
            n->SetPosition(at + glm::vec3(0.3f * static_cast<float>(j), 0.0f, 0.0f));
            Collider::AddSphere(*n, 0.6f, j > 0);
        }
    }
    for (int i = 0; i < state.range(0); ++i) {
        Node* n = scene.CreateNode("mover");
        n->layer = 2;
        n->SetPosition({Random::Range(-40.0f, 40.0f), 0.0f, Random::Range(-40.0f, 40.0f)});
        Collider::AddSphere(*n, 0.5f, true);
        movers.push_back(n);
    }
    physics.Step();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition(movers[i]->Position() +
                                   glm::vec3(0.05f * std::sin(t + i), 0.0f, 0.05f * std::cos(t + i)));
        physics.Step();
    }
    state.counters["pairs"] = static_cast<double>(physics.OverlapCount());
}
BENCHMARK(BM_PhysicsStepRestingPairs)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
