#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "game/boot/GameApp.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {

// The real game on the Basic world in a data directory of its own, run the way
// `emberhold --headless --tutorial-done` runs it (fixed 1/60 s frames). With more than one open zone it starts from
// a saved later camp: a new game whose record then got the zones 1 .. openZones-1 (the ring around
// the spawn zone) paid, saved the game's way and loaded by a second start.
class HeadlessGame {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit HeadlessGame(int openZones, const std::string& tag = "headless") {
        Log::SetEchoToStderr(false);
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("eh_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(openZones));
        std::filesystem::remove_all(dataDir_);
        if (openZones > 1) WriteCamp(openZones);
        app_ = Start();
    }
    ~HeadlessGame() {
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
        Log::SetEchoToStderr(true);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    GameApp& App() { return *app_; }
    bool InPlay() const { return app_->InPlay(); }
    void Frame() { app_->Tick(kStep); }
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep)
            Frame();
    }
    // Saves, ends the game and starts it again on the same data directory.
    void Restart() {
        app_->Storage().SavePlayer();
        app_.reset();
        app_ = Start();
    }
    int OpenZones() {
        const LocationZones* location = app_->Registry().CurrencyWorld;
        int open = 0;
        if (location)
            for (const Zone* zone : location->zones)
                open += zone->IsLocked ? 0 : 1;
        return open;
    }

private:
    // A fresh start on the data directory, run until play begins (at most 20 s).
    std::unique_ptr<GameApp> Start() {
        Time::Reset();
        GameAppOptions options;
        options.dataDir = dataDir_.string();
        options.seed = 1;
        options.tutorialDone = true;  // a camp past the tutorial: the clock runs, every building shows
        auto app = std::make_unique<GameApp>(options);
        for (float t = 0.0f; t < 20.0f && !app->InPlay(); t += kStep)
            app->Tick(kStep);
        return app;
    }

    void WriteCamp(int openZones) {
        std::unique_ptr<GameApp> first = Start();
        PlayerData& record = *first->Storage().concretePlayerData;
        WorldZones& zones = record.GetCurrencyWorld(WorldType::Basic).WorldZones;
        for (int index = 1; index < openZones; ++index)
            zones.GetZoneData(index).Locked = false;
        first->Storage().SavePlayer();
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace eh::test
