#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"
#include "game/core/GameManagerEvents.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;
class BoosterStorage;

// Owns the core life-cycle events, requests the frame rate and saves the player record whenever
// the application may be left.
class GameManager : public Component, public GameManagerEvents {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    BoosterStorage* boosterStorageSO = nullptr;
    int targetFrameRate = 120;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Window and application notifications (the runners call these).
    void OnApplicationQuit();
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);

private:
    bool Save();
    bool SavedAtQuitThisFrame() const;
    void OnPlayerLoaded();
    void OnLevelFinish(LevelResult result);

    int quitSaveFrame_ = -1;  // the frame in which quitting saved the record
};

}  // namespace eh
