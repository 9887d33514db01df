#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "game/boot/GameApp.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"

namespace eh {
namespace {

// A new game of the Basic world started into play, frame by frame as the headless runner runs it,
// with the frames during which the navigation mesh goes up (from the frame it starts to the one
// that puts its last tile in place) timed one by one: its tiles' build time in all, the longest
// tile, and the longest of those frames against the longest frame of the rest of the start-up.
void BM_BasicWorldNavMeshAtLoad(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("eh_navbench_" + std::to_string(::getpid()));
    double buildMs = 0.0, longestTileMs = 0.0, longestBuildFrameMs = 0.0, longestOtherFrameMs = 0.0;
    int tiles = 0, buildFrames = 0;
    for (auto _ : state) {
        buildFrames = 0;
        std::filesystem::remove_all(dir);
        Time::Reset();
        GameAppOptions options;
        options.dataDir = dir.string();
        options.seed = 1;
        GameApp app(options);
        const ILocationNavigation& nav = app.Registry().Navigation();
        for (int frame = 0; frame < 1200 && !(app.InPlay() && nav.IsBuilt()); ++frame) {
            const int generation = nav.Generation();
            const bool wasBuilding = generation > 0 && !nav.IsBuilt();
            const auto start = std::chrono::steady_clock::now();
            app.Tick(1.0f / 60.0f);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // The frame that starts the mesh counts too: it lays out the tiles.
            if (wasBuilding || nav.Generation() != generation) {
                longestBuildFrameMs = std::max(longestBuildFrameMs, ms);
                ++buildFrames;
            } else {
                longestOtherFrameMs = std::max(longestOtherFrameMs, ms);
            }
        }
        buildMs = nav.BuildMilliseconds();
        longestTileMs = nav.LongestTileMilliseconds();
        tiles = nav.TileCount();
        app.NotifyQuit();
    }
    std::filesystem::remove_all(dir);
    Log::SetEchoToStderr(true);
    state.counters["tiles"] = tiles;
    state.counters["buildMs"] = buildMs;
    state.counters["longestTileMs"] = longestTileMs;
    state.counters["longestBuildFrameMs"] = longestBuildFrameMs;
    state.counters["longestOtherFrameMs"] = longestOtherFrameMs;
    state.counters["buildFrames"] = buildFrames;
}
BENCHMARK(BM_BasicWorldNavMeshAtLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace eh
