/*
 * Builds the siege scene, runs it for a set number of 1/60 s frames and turns timings and counters
 * into a result that can be written as text or JSON. RunSiegeStress places the layout's targets
 * and monsters, hands both to the director and times each scene tick from outside. Summarise
 * reduces those frame times, while the navigation world and a timer around the physics step supply
 * the shares. The figures are read before the worlds and the scene are torn down.
 */
#include "bench/stress/SiegeStress.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/stress/SiegeDirector.h"
#include "bench/stress/SiegeLayout.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {

namespace {

const char* AvoidanceName(NavAvoidance a) {
    switch (a) {
        case NavAvoidance::None:
            return "none";
        case NavAvoidance::Low:
            return "low";
        case NavAvoidance::High:
            return "high";
    }
    return "?";
}

constexpr int kMonsterLayer = 1;
constexpr int kTargetLayer = 2;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kMonsterSpeed = 3.5f;
constexpr float kMonsterRadius = 0.5f;
constexpr float kTargetRadius = 2.0f;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

NavMeshSettings SiegeNavSettings() {
    NavMeshSettings s;
    s.agentRadius = 0.5f;
    s.agentHeight = 2.0f;
    s.agentMaxClimb = 0.6f;
    s.agentMaxSlope = 45.0f;
    s.cellSize = 0.25f;
    s.cellHeight = 0.2f;
    return s;
}

// Times what the scene's physics step does, trigger reports included, by systems on either side of it.
class PhysicsTimer {
public:
    // Start and Stop must come in pairs: each Stop adds the time since the latest Start to the
    // running total.
    void Start() { start_ = Clock::now(); }
    void Stop() { total_ += Clock::now() - start_; }
    Clock::duration Total() const { return total_; }

private:
    Clock::time_point start_;
    Clock::duration total_{};
};

struct FrameStats {
    double mean = 0.0, p99 = 0.0, max = 0.0;
    int slowest = 0;
};

// Returns all zeros for an empty run, which also keeps the mean from dividing by zero and
// max_element from being dereferenced at the end.
FrameStats Summarise(const std::vector<double>& frameMs) {
    FrameStats s;
    if (frameMs.empty()) return s;
    for (double t : frameMs)
        s.mean += t;
    s.mean /= static_cast<double>(frameMs.size());
    const auto slowest = std::max_element(frameMs.begin(), frameMs.end());
    s.max = *slowest;
    s.slowest = static_cast<int>(slowest - frameMs.begin());
    // Sorting works on a copy because the index of the slowest frame refers to run order.
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    // Nearest-rank percentile: 1200 frames give rank 1188, index 1187, with twelve frames sorted
    // after it. The clamp keeps the rank inside the vector before 1 is subtracted.
    const std::size_t rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    s.p99 = sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    return s;
}

}  // namespace

SiegeResult RunSiegeStress(const SiegeOptions& options) {
    Time::Reset();
    const SiegeLayout layout = SiegeLayout::Make(options.agents);
    auto scene = std::make_unique<Scene>();
    PhysicsTimer physicsTimer;
    // The order of these three statements matters: the physics world is created between the two
    // registrations so that its step falls between Start and Stop.
    scene->AddSystem(Scene::Phase::Physics, [&physicsTimer](float) { physicsTimer.Start(); });
    auto physics = std::make_unique<PhysicsWorld>(*scene);
    scene->AddSystem(Scene::Phase::Physics, [&physicsTimer](float) { physicsTimer.Stop(); });
    // Monsters do not collide with monsters, nor targets with targets, which leaves the monster
    // and target pairs that the enter counts are about.
    physics->SetLayerCollision(kMonsterLayer, kMonsterLayer, false);
    physics->SetLayerCollision(kTargetLayer, kTargetLayer, false);
    auto nav = std::make_unique<NavWorld>(*scene);
    nav->crowdCapacity = options.agents;
    nav->BuildNow(layout.Geometry(), SiegeNavSettings());
    nav->profiling = true;

    Node* directorNode = scene->CreateNode("SiegeDirector");
    auto* director = directorNode->AddComponent<SiegeDirector>();
    for (int k = 0; k < SiegeLayout::kTargetCount; ++k) {
        Node* n = scene->CreateNode("Target" + std::to_string(k));
        n->layer = kTargetLayer;
        n->SetPosition(layout.targets[k]);
        Collider::AddSphere(*n, kTargetRadius, true);
        auto* target = n->AddComponent<SiegeTarget>();
        target->monsterLayer = kMonsterLayer;
        // Targets are pushed in layout order, so a monster's target index means the same entry in
        // both lists.
        director->targets.push_back(target);
    }
    for (std::size_t i = 0; i < layout.agents.size(); ++i) {
        const SiegeLayout::AgentStart& start = layout.agents[i];
        Node* n = scene->CreateNode("Monster" + std::to_string(i));
        n->layer = kMonsterLayer;
        n->SetPosition(start.spawn);
        Collider::AddSphere(*n, kMonsterRadius, true);
        auto* agent = n->AddComponent<NavMeshAgent>();
        agent->SetSpeed(kMonsterSpeed);
        agent->SetAvoidance(options.avoidance);
        SiegeDirector::Monster m;
        m.agent = agent;
        m.target = start.firstTarget;
        // A generator per monster keeps its later targets independent of the order in which other
        // monsters arrive and draw theirs.
        m.generator.seed(start.seed);
        director->monsters.push_back(std::move(m));
    }

    std::vector<double> frameMs;
    frameMs.reserve(options.frames);
    float highest = 0.0f;
    for (int f = 0; f < options.frames; ++f) {
        // Only the tick lies between the two clock reads; storing the time and checking heights
        // stay out of the measurement.
        const auto start = Clock::now();
        scene->Tick(kFrameSeconds);
        frameMs.push_back(Milliseconds(Clock::now() - start));
        // Heights are sampled after frames 59, 119 and so on. The absolute value makes sinking
        // below the ground count as much as rising above it.
        if (f % 60 == 59)
            for (const auto& m : director->monsters)
                highest = std::max(highest, std::abs(m.agent->GetNode().Position().y));
    }

    SiegeResult r;
    r.agents = options.agents;
    r.frames = options.frames;
    r.avoidance = options.avoidance;
    const FrameStats stats = Summarise(frameMs);
    r.meanFrameMs = stats.mean;
    r.p99FrameMs = stats.p99;
    r.maxFrameMs = stats.max;
    r.slowestFrame = stats.slowest;
    for (int i = 0; i < 2; ++i) {
        // Picks frames 0 and 600. A run of 600 frames or fewer has no frame 600, so its second
        // entry stays 0.
        const std::size_t f = static_cast<std::size_t>(i * SiegeDirector::kRepathFrames);
        r.repathFrameMs[i] = f < frameMs.size() ? frameMs[f] : 0.0;
    }
    for (const SiegeTarget* t : director->targets)
        r.enters += t->enters;
    r.bites = director->bites;
    r.pathsFound = nav->Stats().pathsFound;
    r.longestPathQueue = nav->Stats().longestQueue;
    r.longestPathWait = nav->Stats().longestWaitFrames;
    r.navTiles = nav->Mesh().TileCount();
    r.navPolygons = nav->Mesh().PolygonCount();
    r.navBuildMs = nav->Mesh().BuildSeconds() * 1000.0;
    r.navLongestTileMs = nav->Mesh().LongestTileSeconds() * 1000.0;
    double total = 0.0;
    for (double t : frameMs)
        total += t;
    // Without measured time the shares keep their zero defaults instead of dividing by zero. Both
    // sides of each ratio are in milliseconds, so 300 ms of path search in a 1200 ms run gives
    // 0.25.
    if (total > 0.0) {
        r.pathShare = nav->Stats().pathSeconds * 1000.0 / total;
        r.moveShare = nav->Stats().moveSeconds * 1000.0 / total;
        r.triggerShare = Milliseconds(physicsTimer.Total()) / total;
    }
    r.highestAgent = highest;
    // The scene owns the director, so the pointer is dropped first. The navigation and physics
    // worlds were built on the scene and go before it, and the scene goes while physicsTimer,
    // which its systems refer to, still exists.
    director = nullptr;
    nav.reset();
    physics.reset();
    scene.reset();
    return r;
}

std::string DescribeSiegeResult(const SiegeResult& r) {
    char text[1024];
    // snprintf cuts the text at the buffer size and still terminates it. The casts to long long
    // match %lld, since the type behind std::int64_t differs between platforms.
    std::snprintf(
        text, sizeof text,
        "siege: %d agents, %d frames, avoidance %s\n"
        "  navmesh: %d tiles, %d polygons, built in %.1f ms (longest tile %.2f ms)\n"
        "  frame: mean %.4f ms, p99 %.4f ms, max %.4f ms (frame %d); frames 0 and 600: %.4f, %.4f ms\n"
        "  enters %lld, bites %lld, paths %lld (longest queue %d, longest wait %d frames)\n"
        "  shares: path queries %.1f%%, crowd update %.1f%%, trigger bookkeeping %.1f%%, rest %.1f%%\n",
        r.agents, r.frames, AvoidanceName(r.avoidance), r.navTiles, r.navPolygons, r.navBuildMs,
        r.navLongestTileMs, r.meanFrameMs, r.p99FrameMs, r.maxFrameMs, r.slowestFrame, r.repathFrameMs[0],
        r.repathFrameMs[1], static_cast<long long>(r.enters), static_cast<long long>(r.bites),
        static_cast<long long>(r.pathsFound), r.longestPathQueue, r.longestPathWait, 100.0 * r.pathShare,
        100.0 * r.moveShare, 100.0 * r.triggerShare,
        100.0 * (1.0 - r.pathShare - r.moveShare - r.triggerShare));
    return text;
}

// The ordered JSON type keeps keys in the order they are assigned here. Shares are written as
// fractions, whereas the text description multiplies them by 100.
nlohmann::ordered_json SiegeReport(const SiegeResult& r) {
    nlohmann::ordered_json j;
    j["scenario"] = "siege";
    j["agents"] = r.agents;
    j["frames"] = r.frames;
    j["avoidance"] = AvoidanceName(r.avoidance);
    j["meanFrameMs"] = r.meanFrameMs;
    j["p99FrameMs"] = r.p99FrameMs;
    j["maxFrameMs"] = r.maxFrameMs;
    j["slowestFrame"] = r.slowestFrame;
    // Two plain numbers in braces become a JSON array; the braces below hold pairs that start with
    // a string, so those become objects.
    j["repathFramesMs"] = {r.repathFrameMs[0], r.repathFrameMs[1]};
    j["enters"] = r.enters;
    j["bites"] = r.bites;
    j["paths"] = r.pathsFound;
    j["longestPathQueue"] = r.longestPathQueue;
    j["longestPathWaitFrames"] = r.longestPathWait;
    j["navmesh"] = {{"tiles", r.navTiles},
                    {"polygons", r.navPolygons},
                    {"buildMs", r.navBuildMs},
                    {"longestTileMs", r.navLongestTileMs}};
    j["shares"] = {
        {"pathQueries", r.pathShare}, {"crowdUpdate", r.moveShare}, {"triggerBookkeeping", r.triggerShare}};
    j["highestAgent"] = r.highestAgent;
    return j;
}

}  // namespace eh
