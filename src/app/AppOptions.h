#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eh {

// The command line of the emberhold program.
struct AppOptions {
    bool headless = false;
    bool checkData = false;
    bool help = false;
    int frames = 0;
    double seconds = 0.0;
    float dt = 1.0f / 60.0f;
    std::optional<std::uint64_t> seed;
    std::string dataDir;        // empty: the user's data directory
    bool tutorialDone = false;  // a new game starts past the tutorial
    std::string contentDir;     // authored data; empty: the data/ folder of the build
    std::string script;
    bool autoplay = false;  // the bot plays instead of a script
    int days = 0;           // an autoplay run ends at the daybreak after this many nights
    std::string report;
    std::string timeline;
    std::string screenshot;
    double afterSeconds = 3.0;
    std::string font;
    int width = 1280;
    int height = 720;
    bool showcase = false;  // every monster kind beside the hero at night
    std::string stress;     // a stress scenario of the engine instead of the game
    int agents = 100;
    std::string avoidance = "none";
};

// Parses the arguments; on a fault returns nullopt and fills `error`.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();

}  // namespace eh
