#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Scene.h"
#include "game/boot/AdvertisingSetup.h"

namespace eh {

class KeyValueStore;
class DependencyContainer;
class PlayerStorage;
class GameManager;
class LoadingPanel;
class LocationController;
class SceneBuilder;
class AutoSaver;
class Tweens;
class PhysicsWorld;
class GameAudio;
class GameScreen;
class BodyFactory;
class LocationNavigation;
struct GameData;
struct SharedAssets;

struct GameAppOptions {
    std::string dataDir;     // save database and log; empty: the user's data directory
    std::string contentDir;  // authored data; empty: the build's data folder
    std::optional<std::uint64_t> seed;
    bool windowed = false;      // with an audio device; the window itself belongs to the caller
    bool validateOnly = false;  // read and build everything, open and wake nothing
    bool tutorialDone = false;  // a new game's record starts with the tutorial complete
    AdvertisingOptions advertising;
};

// The composition root of every mode: loads the authored data, creates the shared assets, builds the
// game scene with both worlds and the screen, and opens the save store, ready for the start-up
// sequence to run on the first frame. Windowed and headless runs build the same game; only the
// window, its GL context and the audio device differ. A fault in the authored data throws DataError
// before anything is written.
class GameApp {
public:
    explicit GameApp(const GameAppOptions& options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    Scene& GetScene() { return *scene_; }
    void Tick(float dt) { scene_->Tick(dt); }

    DependencyContainer& Registry();
    PlayerStorage& Storage();
    KeyValueStore& Store() { return *store_; }
    GameManager& Manager() { return *gameManager_; }
    LoadingPanel& Loading() { return *loadingPanel_; }
    LocationController& Locations() { return *locationController_; }
    const SharedAssets& Assets() const;
    const std::string& DataDir() const { return dataDir_; }
    const std::string& ContentDir() const { return contentDir_; }
    GameScreen& Screen() { return *screen_; }

    // Runs the start-up's own loading and building on the authored files without opening or waking
    // anything; throws DataError.
    static void ValidateContent(const std::string& contentDir);

    // Taps a panel, button or world object by its node name (scripts and tests), as a tap on the
    // screen would. Returns whether something took the tap.
    std::function<bool(const std::string&)> tapHandler;

    // True once the start-up load has finished and play runs.
    bool InPlay() const;

    // Application notifications from the window or the end of a headless run.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void StartPastTheTutorial();
    void LoadContent();
    void BuildScene(bool withAudioDevice);
    void OpenStorage(const std::string& dataDir);
    void WireStorageHooks();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string dataDir_, contentDir_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<LocationNavigation> navigation_;
    std::unique_ptr<GameAudio> audio_;
    std::unique_ptr<BodyFactory> bodyFactory_;
    std::unique_ptr<GameScreen> screen_;
    GameManager* gameManager_ = nullptr;
    LoadingPanel* loadingPanel_ = nullptr;
    LocationController* locationController_ = nullptr;
    AutoSaver* autoSaver_ = nullptr;
};

}  // namespace eh
