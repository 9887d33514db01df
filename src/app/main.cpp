#include <cstdio>
#include <exception>
#include <string>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/device/Log.h"
#include "engine/storage/DataNode.h"
#include "game/core/GameApp.h"

namespace eh {
namespace {

int RunHeadlessGame(const AppOptions& options) {
    GameAppOptions appOptions;
    appOptions.dataDir = options.dataDir;
    appOptions.contentDir = options.contentDir;
    appOptions.seed = options.seed;
    GameApp app(appOptions);
    const int frames = options.frames > 0 ? options.frames : 1;
    const HeadlessResult result = RunHeadless(app.GetScene(), frames, options.dt);
    app.NotifyQuit();
    std::printf("frames %d, %.0f fps\n", result.frames,
                result.wallSeconds > 0 ? result.frames / result.wallSeconds : 0.0);
    return 0;
}

int Run(int argc, char** argv) {
    std::string error;
    auto options = ParseAppOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "emberhold: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    const std::string content = options->contentDir.empty() ? EH_DATA_DIR : options->contentDir;
    try {
        if (options->checkData) {
            GameApp::ValidateContent(content);
            std::puts("data OK");
            return 0;
        }
        return RunHeadlessGame(*options);
    } catch (const DataError& e) {
        std::fprintf(stderr, "emberhold: broken data file: %s\n", e.what());
        return 1;
    }
}

}  // namespace
}  // namespace eh

int main(int argc, char** argv) {
    try {
        return eh::Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "emberhold: %s\n", e.what());
        return 1;
    }
}
