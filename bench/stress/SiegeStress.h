#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/nav/NavAvoidance.h"

namespace eh {

struct SiegeOptions {
    int agents = 100;
    int frames = 1200;
    NavAvoidance avoidance = NavAvoidance::None;  // Low or High: every monster steers through the crowd
};

// What one run of the night-siege stress measured. Times are wall-clock milliseconds.
struct SiegeResult {
    int agents = 0;
    int frames = 0;
    NavAvoidance avoidance = NavAvoidance::None;
    double meanFrameMs = 0.0;
    double p99FrameMs = 0.0;
    double maxFrameMs = 0.0;
    int slowestFrame = 0;
    double repathFrameMs[2] = {0.0, 0.0};  // frames 0 and 600, where every agent searches its path
    std::int64_t enters = 0;
    std::int64_t bites = 0;
    std::int64_t pathsFound = 0;
    int longestPathQueue = 0;
    int longestPathWait = 0;  // frames
    int navTiles = 0;
    int navPolygons = 0;
    double navBuildMs = 0.0;
    double navLongestTileMs = 0.0;
    // Shares of the frame time summed over the run.
    double pathShare = 0.0;
    double moveShare = 0.0;
    double triggerShare = 0.0;
    float highestAgent = 0.0f;  // how far any agent rose above the ground
};

// The night-siege workload, headless through the real scene, navigation and physics: monsters spawn on
// a ring, walk between boxes to eight targets, bite them and move on. No rendering, no frame cap.
SiegeResult RunSiegeStress(const SiegeOptions& options);
std::string DescribeSiegeResult(const SiegeResult& result);
nlohmann::ordered_json SiegeReport(const SiegeResult& result);

}  // namespace eh
