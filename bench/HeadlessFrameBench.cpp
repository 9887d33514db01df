#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/AllocationCounter.h"
#include "support/HeadlessGame.h"

namespace eh {
namespace {

// One frame of the real game run headless. The game is loaded into play and left standing for
// 70 s first, so that start-up tweens and the first auto-save are behind it.
void RunHeadlessFrames(benchmark::State& state, int openZones) {
    test::HeadlessGame game(openZones, "bench");
    if (!game.InPlay()) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    game.Play(70.0f);
    // Auto-saves (one a minute of play) allocate; the other frames should not.
    std::uint64_t allocations = 0, allocatingFrames = 0;
    for (auto _ : state) {
        const test::AllocationProbe probe;
        game.Frame();
        allocations += probe.Made();
        allocatingFrames += probe.Made() ? 1 : 0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["openZones"] = game.OpenZones();
    // Simulated seconds per second of wall time: 3000 is a 600 s run in 0.2 s.
    state.counters["realTimeFactor"] =
        benchmark::Counter(frames * test::HeadlessGame::kStep, benchmark::Counter::kIsRate);
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / frames;
    state.counters["allocatingFrames"] = static_cast<double>(allocatingFrames);
}

// A new game standing idle: the spawn zone open, the other zones' mines locked away.
void BM_HeadlessFrameNewGame(benchmark::State& state) {
    RunHeadlessFrames(state, 1);
}
BENCHMARK(BM_HeadlessFrameNewGame)->Unit(benchmark::kMicrosecond);

// A later camp: the spawn zone and the seven around it open, their mines and buildings live.
void BM_HeadlessFrameCampEightZones(benchmark::State& state) {
    RunHeadlessFrames(state, 8);
}
BENCHMARK(BM_HeadlessFrameCampEightZones)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
