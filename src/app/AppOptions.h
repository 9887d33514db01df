#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eh {

// One price preset of the zone price editor: a resource, its base value and growth factor.
struct BalancePresetOption {
    std::string resource = "Wood";
    int base = 0;
    float coefficient = 0.0f;
};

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
    std::string adChannel;  // empty: NONE for headless and scripted runs, else the build's channel
    std::string adOutcome = "complete";
    bool adTest = false;  // the channel test screen shows the native adverts
    std::string balanceEditor;  // a world whose zone prices the editor computes
    int startZone = -1;
    std::vector<BalancePresetOption> balancePresets;
    bool writePrices = false;  // what the simulated advertising SDK does with every advert
};

// Parses the arguments; on a fault returns nullopt and fills `error`.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();

}  // namespace eh
