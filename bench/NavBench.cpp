#include <benchmark/benchmark.h>

#include <climits>
#include <random>
#include <vector>

#include "bench/stress/SiegeLayout.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {
namespace {

// The ground of the siege stress: 80 x 80 with 40 boxes 2 x 2 x 2 cut out.
NavGeometry SiegeGround() {
    return SiegeLayout::Make(0).Geometry();
}

void BM_NavMeshBuildSiegeGround(benchmark::State& state) {
    const NavGeometry ground = SiegeGround();
    NavMesh mesh;
    for (auto _ : state) {
        mesh.Begin(ground, NavMeshSettings{});
        mesh.BuildTiles(INT_MAX);
    }
    state.counters["tiles"] = mesh.TileCount();
    state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_NavMeshBuildSiegeGround)->Unit(benchmark::kMillisecond);

// One search and its string-pulling from the spawn ring to the target ring.
void BM_NavPathRingToRing(benchmark::State& state) {
    NavMesh mesh;
    mesh.Begin(SiegeGround(), NavMeshSettings{});
    mesh.BuildTiles(INT_MAX);
    const SiegeLayout layout = SiegeLayout::Make(256);
    std::vector<NavPolyRef> path;
    std::vector<glm::vec3> corners;
    std::vector<int> cornerPolygons;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& start = layout.agents[i++ % layout.agents.size()];
        const NavLocation from = mesh.FindNearest(start.spawn, {1, 2, 1}, 0);
        const NavLocation to = mesh.FindNearest(layout.targets[start.firstTarget], {1, 2, 1}, 0);
        mesh.FindPath(from, to, 0, path);
        mesh.StraightPath(from.position, to.position, path, 64, corners, cornerPolygons);
        benchmark::DoNotOptimize(corners.data());
    }
}
BENCHMARK(BM_NavPathRingToRing)->Unit(benchmark::kMicrosecond);

// A frame of the navigation world with N agents walking between the rings (no physics, no logic).
void BM_NavWorldStepWalkingAgents(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    NavWorld nav(scene);
    nav.BuildNow(SiegeGround());
    const SiegeLayout layout = SiegeLayout::Make(static_cast<int>(state.range(0)));
    std::vector<NavMeshAgent*> agents;
    for (const auto& a : layout.agents) {
        Node* n = scene.CreateNode("agent");
        n->SetPosition(a.spawn);
        agents.push_back(n->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(layout.targets[a.firstTarget]);
    }
    while (nav.PendingRequests() > 0)
        nav.Step(1.0f / 60.0f);
    std::vector<bool> homeward(agents.size(), false);
    std::size_t frame = 0;
    for (auto _ : state) {
        // Agents that arrived turn back, so that the frames keep moving them all.
        if (++frame % 60 == 0)
            for (std::size_t i = 0; i < agents.size(); ++i) {
                if (!agents[i]->HasArrived()) continue;
                homeward[i] = !homeward[i];
                const auto& a = layout.agents[i];
                agents[i]->SetDestination(homeward[i] ? a.spawn : layout.targets[a.firstTarget]);
            }
        nav.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_NavWorldStepWalkingAgents)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
