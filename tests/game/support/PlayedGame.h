#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/boot/GameApp.h"
#include "game/core/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/save/PlayerStorage.h"

namespace eh::test {

// The whole game, headless, on a save directory of its own that is removed afterwards: built from
// the authored data and started into play as a new game past the tutorial (the clock runs from the
// start and every building shows), unless asked to play the tutorial.
class PlayedGame {
public:
    explicit PlayedGame(bool tutorialDone = true) {
        Time::Reset();
        char pattern[] = "/tmp/emberhold-game-XXXXXX";
        dir_ = mkdtemp(pattern);
        GameAppOptions options;
        options.dataDir = dir_;
        options.seed = 11;
        options.tutorialDone = tutorialDone;
        app = std::make_unique<GameApp>(options);
    }
    ~PlayedGame() {
        app.reset();
        std::filesystem::remove_all(dir_);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // Runs frames until play begins; false when it never does.
    bool StartPlay() {
        for (int i = 0; i < 2000 && !app->InPlay(); ++i)
            Tick();
        return app->InPlay();
    }
    void Tick() { app->Tick(kFrame); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
            Tick();
    }

    PlayerController& Hero() { return *app->Registry().PlayerController; }
    PlayerData& Record() { return *app->Storage().concretePlayerData; }
    PlayerInventory& Backpack() { return Record().playerInventory; }
    Node* Find(const std::string& name) { return app->GetScene().FindNode(name); }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<GameApp> app;

private:
    std::string dir_;
};

}  // namespace eh::test
