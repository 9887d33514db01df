#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Scene.h"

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
struct GameData;
struct SharedAssets;

struct GameAppOptions {
    std::string dataDir;     // save database and log; empty: the user's data directory
    std::string contentDir;  // authored data; empty: the build's data folder
    std::optional<std::uint64_t> seed;
    bool windowed = false;
};

// The composition root: loads the authored data, opens the save store, creates the shared assets and
// builds the game scene with both worlds, ready for the start-up sequence to run on the first frame.
// A fault in the authored data throws DataError before anything is written.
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

    // Reads every authored file and builds both worlds without waking them; throws DataError.
    static void ValidateContent(const std::string& contentDir);

    // Taps a panel, button or world object by its node name (scripts and tests); the screen layer
    // fills it. Returns whether something took the tap.
    std::function<bool(const std::string&)> tapHandler;

    // True once the start-up load has finished and play runs.
    bool InPlay() const;

    // Application notifications from the window or the end of a headless run.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void WireStorageHooks();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string dataDir_, contentDir_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<GameAudio> audio_;
    GameManager* gameManager_ = nullptr;
    LoadingPanel* loadingPanel_ = nullptr;
    LocationController* locationController_ = nullptr;
    AutoSaver* autoSaver_ = nullptr;
};

}  // namespace eh
