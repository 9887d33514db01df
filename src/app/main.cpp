/*
 * Turns the command line into one run of the program and its exit code. main hands over to Run,
 * which parses the options and picks a data check, a siege stress run, the balance editor, a
 * headless game or a windowed game. Both game runs build a GameApp, hang helper components on its
 * scene (script player, showcase and, when headless, the autoplay bot and timeline), let a runner
 * advance the scene and end in FinishRun, which writes the report and settles the exit code. The
 * components and their callbacks keep references into the GameApp, so it has to outlive them.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "bench/stress/SiegeStress.h"
#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/RichText.h"
#include "game/boosters/StatusBarBoosters.h"
#include "game/boot/AdsReport.h"
#include "game/boot/AutoplayDriver.h"
#include "game/boot/BalanceEditorTool.h"
#include "game/boot/BoostersReport.h"
#include "game/boot/BoxesReport.h"
#include "game/boot/GameApp.h"
#include "game/boot/MonsterShowcase.h"
#include "game/boot/PanelsReport.h"
#include "game/boot/QuestsReport.h"
#include "game/boot/RunReport.h"
#include "game/boot/RunTimeline.h"
#include "game/boot/ScriptPlayer.h"
#include "game/boot/SoakSampler.h"
#include "game/boot/StandsReport.h"
#include "game/boot/SurvivorsReport.h"
#include "game/boot/TutorialReport.h"
#include "game/boot/WorldsReport.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/defence/GlobalTimer.h"
#include "game/presentation/GameScreen.h"

namespace eh {
namespace {

// The timer is looked up on each call, so a callback made before the timer is registered still
// finds it later. Without a timer the count is 0.
int NightsSeen(GameApp& app) {
    const GlobalTimer* timer = app.Registry().GlobalTimer;
    return timer ? timer->NightsSeen() : 0;
}

// Puts a script player on a node of its own and hands it the report sections as callbacks. They
// read the game when they are called, not when they are attached, so a report built after the run
// shows the state at its end. They hold `app` by reference, and callers use the returned pointer
// without owning it.
ScriptPlayer* AttachScriptPlayer(GameApp& app) {
    Node* node = app.GetScene().CreateNode("ScriptPlayer");
    auto* script = node->AddComponent<ScriptPlayer>();
    script->dependencyContainerSO = &app.Registry();
    script->playerStorageSO = &app.Storage();
    // Goes through app.tapHandler at each tap instead of copying it, so a handler installed after
    // this call is still used. While none is set the tap answers false, because calling an empty
    // std::function would throw.
    script->tapHandler = [&app](const std::string& name) {
        return app.tapHandler ? app.tapHandler(name) : false;
    };
    script->reportExtensions.push_back([&app](nlohmann::ordered_json& report) {
        AddProgressToReport(app.Storage(), report);
        AddNightToReport(app.Storage(), NightsSeen(app), report);
    });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddCampToReport(app.Storage(), app.Registry(), report); });
    script->reportExtensions.push_back([&app](nlohmann::ordered_json& report) {
        AddNavigationToReport(app.Registry().Navigation(), report);
        AddWallsToReport(app.Registry(), report);
    });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddDefenceToReport(app.GetScene(), report); });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddSurvivorsToReport(app.Registry(), report); });
    script->reportExtensions.push_back([&app](nlohmann::ordered_json& report) {
        AddStandsToReport(app.GetScene(), report);
        AddPilesToReport(app.GetScene(), report);
    });
    // The tutorial section gets the global clock less the seconds this script has simulated;
    // FinishRun passes 0.0 there when no script ran. The raw `script` pointer stays valid because
    // the callback is stored in that same component.
    script->reportExtensions.push_back([&app, script](nlohmann::ordered_json& report) {
        AddTutorialToReport(app.Registry(), app.Storage(), Time::time - script->SimulatedSeconds(), report);
    });
    script->reportExtensions.push_back([](nlohmann::ordered_json& report) { AddAdsToReport(report); });
    script->reportExtensions.push_back([&app](nlohmann::ordered_json& report) {
        // The booster storage may be null; the report then simply has no boosters section.
        if (app.Assets().boosterStorage)
            AddBoostersToReport(*app.Assets().boosterStorage, app.GetScene(), report);
    });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddQuestsToReport(app.Registry(), app.Storage(), report); });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddBoxesToReport(app.GetScene(), report); });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddPanelsToReport(app.Storage(), report); });
    script->reportExtensions.push_back(
        [&app](nlohmann::ordered_json& report) { AddWorldsToReport(app.Storage(), report); });
    return script;
}

// The player is attached before the file is loaded. When loading throws std::runtime_error the
// node is already in the scene, so both game runs leave with code 2 and drop the whole GameApp
// instead of playing on.
ScriptPlayer* AttachScript(GameApp& app, const std::string& path) {
    ScriptPlayer* script = AttachScriptPlayer(app);
    script->Load(path);
    return script;
}

// The bot plays through the script player's commands, a plan at a time.
ScriptPlayer* AttachAutoplay(GameApp& app, int days) {
    ScriptPlayer* script = AttachScriptPlayer(app);
    script->walkThroughGates = true;
    // Shared by the command and report callbacks below, which outlive this function: the driver
    // exists as long as the script player holds either of them.
    auto driver = std::make_shared<AutoplayDriver>(app.GetScene());
    driver->reader.dependencyContainerSO = &app.Registry();
    driver->reader.playerStorageSO = &app.Storage();
    driver->days = days;
    driver->nightsSeen = [&app] { return NightsSeen(app); };
    // A booster's offer window opens while the hero stands at it: the bot takes what it offers.
    driver->reader.offerButtons.push_back([&app]() -> std::string {
        // The first window in use decides the answer; an empty name stands for no open offer.
        for (const StatusBarBoosters* window :
             app.GetScene().Root().GetComponentsInChildren<StatusBarBoosters>())
            if (window->usesed) return "BoosterConfirm";
        return {};
    });
    script->moreCommands = [driver](std::vector<ScriptCommand>& commands) {
        return driver->NextCommands(commands);
    };
    auto* sampler = script->GetNode().AddComponent<SoakSampler>();
    sampler->dependencyContainerSO = &app.Registry();
    sampler->playerStorageSO = &app.Storage();
    script->reportExtensions.push_back([driver](nlohmann::ordered_json& report) {
        report["autoplay"] = {{"days", driver->days}, {"plans", driver->Plans()}};
    });
    return script;
}

// The timeline's lines go to FILE as they are written; false when it cannot be opened.
RunTimeline* AttachTimeline(GameApp& app, const std::string& path) {
    // A shared_ptr built from a null pointer and a deleter still calls that deleter, hence the
    // null test inside it: fclose must not get a null file. Shared ownership is also what lets the
    // copyable std::function below hold the file.
    std::shared_ptr<std::FILE> out(std::fopen(path.c_str(), "wb"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    // Leaves before the node is created, so a failed open does not change the scene.
    if (!out) return nullptr;
    Node* node = app.GetScene().CreateNode("RunTimeline");
    auto* timeline = node->AddComponent<RunTimeline>();
    timeline->dependencyContainerSO = &app.Registry();
    timeline->playerStorageSO = &app.Storage();
    // Once this function returns, the callback holds the only reference to the file, which stays
    // open until `write` is destroyed or replaced.
    timeline->write = [out](const std::string& line) {
        std::fputs(line.c_str(), out.get());
        std::fputc('\n', out.get());
    };
    return timeline;
}

void AttachShowcase(GameApp& app) {
    Node* node = app.GetScene().CreateNode("MonsterShowcase");
    AddWired<MonsterShowcase>(*node, app.Assets())->screen = &app.Screen();
}

// Writes the JSON with an indent of two and a closing newline, replacing an existing file. Returns
// false if opening, writing or closing fails; the callers print the message.
bool WriteReport(const std::string& path, const nlohmann::ordered_json& report) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const std::string text = report.dump(2) + "\n";
    const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose stands first so that it also runs after a short write. Its result counts because
    // buffered bytes may reach the disk only here, which is when a full disk shows up.
    return std::fclose(out) == 0 && ok;
}

// Copies the command line into the game's options and settles the advertising. For example, a
// windowed run with a screenshot path and no ad channel counts as unattended: it gets the channel
// NONE and ads that close by themselves. An explicit channel wins in every kind of run, but leaves
// closesByItself as it was decided.
GameAppOptions GameOptionsOf(const AppOptions& options, bool windowed) {
    GameAppOptions appOptions;
    appOptions.dataDir = options.dataDir;
    appOptions.contentDir = options.contentDir;
    appOptions.seed = options.seed;
    appOptions.tutorialDone = options.tutorialDone;
    appOptions.windowed = windowed;
    // A scripted or headless run plays the same game whatever the build's channel is.
    const bool unattended = !windowed || !options.script.empty() || !options.screenshot.empty();
    appOptions.advertising.channel =
        !options.adChannel.empty() ? options.adChannel : (unattended ? std::string("NONE") : EH_AD_CHANNEL);
    appOptions.advertising.outcome = options.adOutcome;
    appOptions.advertising.testAds = options.adTest;
    appOptions.advertising.closesByItself = unattended;
    return appOptions;
}

// Writes the report when one was asked for (a script's, or the frames and the progress) and turns
// script errors into the exit code 3; `code` is the run's own exit code.
int FinishRun(const AppOptions& options, GameApp& app, const ScriptPlayer* script, int frames, int code) {
    // A script's report is taken whole from the player. Without a script the sections are put
    // together here from the same helper functions, led by the frame count.
    if (!options.report.empty()) {
        nlohmann::ordered_json report;
        if (script) {
            report = script->Report();
        } else {
            report["frames"] = frames;
            AddProgressToReport(app.Storage(), report);
            AddNightToReport(app.Storage(), NightsSeen(app), report);
            AddCampToReport(app.Storage(), app.Registry(), report);
            AddNavigationToReport(app.Registry().Navigation(), report);
            AddWallsToReport(app.Registry(), report);
            AddDefenceToReport(app.GetScene(), report);
            AddTutorialToReport(app.Registry(), app.Storage(), 0.0, report);
            AddAdsToReport(report);
        }
        if (!WriteReport(options.report, report)) {
            std::fprintf(stderr, "emberhold: cannot write the report %s\n", options.report.c_str());
            // A failed report changes only a successful code, so an earlier failure of the run
            // keeps its own number.
            if (code == 0) code = 1;
        }
    }
    // Tested last and only while the code is still 0: a run with script errors whose report could
    // not be written returns 1, not 3.
    if (script && script->Errors() > 0 && code == 0) code = 3;
    return code;
}

// Plays without a window. The components have to be attached before RunHeadless starts, and `app`
// is declared first because `script` and `timeline` point into its scene and are used until the
// end.
int RunHeadlessGame(const AppOptions& options) {
    GameApp app(GameOptionsOf(options, false));
    ScriptPlayer* script = nullptr;
    try {
        if (!options.script.empty()) script = AttachScript(app, options.script);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "emberhold: %s\n", e.what());
        return 2;
    }
    if (options.autoplay) script = AttachAutoplay(app, options.days);
    if (options.showcase) AttachShowcase(app);
    RunTimeline* timeline = nullptr;
    // The assignment inside the condition is intended: AttachTimeline runs only when a path was
    // given, and null means the file could not be opened.
    if (!options.timeline.empty() && !(timeline = AttachTimeline(app, options.timeline))) {
        std::fprintf(stderr, "emberhold: cannot write the timeline %s\n", options.timeline.c_str());
        return 1;
    }
    // A script runs until it ends (at most an hour of play) unless a length was given.
    int frames = options.frames;
    // With a step of 0.25 s the script's hour is 3600 / 0.25 = 14400 frames, and three autoplay
    // days below allow 43200. Without a script or the bot a single frame is run. The test below
    // looks at options.frames because `frames` is no longer 0 by then.
    if (frames == 0) frames = script ? static_cast<int>(3600.0f / options.dt) : 1;
    // Autoplay's days are played out however long they take (a day and a night last minutes).
    if (options.autoplay && options.days > 0 && options.frames == 0)
        frames = static_cast<int>(options.days * 3600.0f / options.dt);
    // Stays empty without a script, so that only the frame count ends the run. With one, the count
    // is an upper limit and the script may finish earlier.
    std::function<bool()> finished;
    if (script) finished = [script] { return script->Finished(); };
    const HeadlessResult result = RunHeadless(app.GetScene(), frames, options.dt, finished);
    // The timeline is finished before the game hears that it is quitting, so its closing step
    // still sees the state the last frame left.
    if (timeline) timeline->Finish();
    app.NotifyQuit();

    // Comes after NotifyQuit, so the report includes whatever the game changes on quitting. It
    // uses the frames actually played, not the limit.
    const int code = FinishRun(options, app, script, result.frames, 0);
    // The rate is frames per second of real time; a run too short to measure prints 0 instead of
    // dividing by zero.
    std::printf("frames %d, %.0f fps\n", result.frames,
                result.wallSeconds > 0 ? result.frames / result.wallSeconds : 0.0);
    return code;
}

// Plays in a window, wiring the window's events to the game through callbacks. They capture `app`
// and `screen` by reference, which holds because RunWindowed returns before either goes away.
int RunWindowedGame(const AppOptions& options) {
    GameApp app(GameOptionsOf(options, true));
    GameScreen& screen = app.Screen();
    WindowedOptions window;
    // The screen can only attach once the window has made a renderer, and must let go before that
    // renderer is gone, so both steps are left to the loop.
    window.onRendererReady = [&screen](Renderer& renderer) { screen.AttachRenderer(renderer); };
    window.onRendererClosing = [&screen](Renderer&) { screen.DetachRenderer(); };
    ScriptPlayer* script = nullptr;
    try {
        if (!options.script.empty()) script = AttachScript(app, options.script);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "emberhold: %s\n", e.what());
        return 2;
    }
    if (options.showcase) AttachShowcase(app);
    window.width = options.width;
    window.height = options.height;
    window.screenshotPath = options.screenshot;
    window.screenshotAfterSeconds = options.afterSeconds;
    // The same step as a headless run, so that a seed and a script play the same game in both.
    window.screenshotStep = options.dt;
    window.onFocusChanged = [&app](bool focused) { app.NotifyFocus(focused); };
    window.onPauseChanged = [&app](bool paused) { app.NotifyPause(paused); };
    window.onQuit = [&app] { app.NotifyQuit(); };
    const WindowedResult result = RunWindowed(app.GetScene(), window);
    app.NotifyQuit();
    // The window's own exit code goes in as the starting value, so a failed window or screenshot
    // stays 1 even if the script had errors too.
    return FinishRun(options, app, script, result.frames, result.exitCode);
}

// Runs the siege benchmark without building a GameApp. An avoidance other than "low" or "high", or
// a frame count of 0, keeps the default from SiegeOptions.
int RunStress(const AppOptions& options) {
    SiegeOptions siege;
    siege.agents = options.agents;
    if (options.avoidance == "low") siege.avoidance = NavAvoidance::Low;
    if (options.avoidance == "high") siege.avoidance = NavAvoidance::High;
    if (options.frames > 0) siege.frames = options.frames;
    const SiegeResult result = RunSiegeStress(siege);
    // Printed before the report is written, so the result is on the console even when the file
    // fails.
    std::fputs(DescribeSiegeResult(result).c_str(), stdout);
    if (!options.report.empty() && !WriteReport(options.report, SiegeReport(result))) {
        std::fprintf(stderr, "emberhold: cannot write the report %s\n", options.report.c_str());
        return 1;
    }
    return 0;
}

// Translates the options into a request for the balance editor. The presets are all checked before
// the editor starts, so one bad resource name ends the run with code 2 and nothing done.
int RunBalanceEditorOf(const AppOptions& options, const std::string& content) {
    BalanceEditorRequest request;
    request.world = options.balanceEditor;
    request.startZone = options.startZone;
    request.write = options.writePrices;
    request.contentDir = content;
    for (const BalancePresetOption& preset : options.balancePresets) {
        BalanceEditor::BalancePreset p;
        // None is refused as well, although it is a value of the enum, because a preset needs a
        // real resource to apply to.
        if (!TryParse(preset.resource, p.ResourceType) || p.ResourceType == ResourceType::None) {
            std::fprintf(stderr, "emberhold: --resource: unknown resource '%s'\n", preset.resource.c_str());
            return 2;
        }
        p.BaseValue = preset.base;
        p.Coefficient = preset.coefficient;
        request.presets.push_back(p);
    }
    return RunBalanceEditor(request, std::cout, std::cerr);
}

// Returns 2 for a bad command line and otherwise the code of the chosen mode. The modes are tested
// in a fixed order and the first match wins: with both a stress run and headless set, for
// instance, the stress run is what happens.
int Run(int argc, char** argv) {
    // The game's texts carry rich-text tags; the console and the log file show them as plain text.
    Log::SetTextFilter(AppendPlainText);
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
    // An empty option means the data directory set at build time. Only the data check and the
    // balance editor use this value; the game runs pass the option on as given.
    const std::string content = options->contentDir.empty() ? EH_DATA_DIR : options->contentDir;
    try {
        if (options->checkData) {
            GameApp::ValidateContent(content);
            std::puts("data OK");
            return 0;
        }
        if (!options->stress.empty()) return RunStress(*options);
        if (!options->balanceEditor.empty()) return RunBalanceEditorOf(*options, content);
        if (options->headless) return RunHeadlessGame(*options);
        return RunWindowedGame(*options);
    } catch (const DataError& e) {
        std::fprintf(stderr, "emberhold: broken data file: %s\n", e.what());
        return 1;
    }
}

}  // namespace
}  // namespace eh

// Catches what Run lets through, such as a failure while the game is being built, so that it ends
// with a message and code 1 instead of std::terminate.
int main(int argc, char** argv) {
    try {
        return eh::Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "emberhold: %s\n", e.what());
        return 1;
    }
}
