#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;

// Saves the player record every autoSaveDelay seconds (game time) while the game is in play.
class AutoSaver : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    float autoSaveDelay = 60.0f;

    // Restarts the save routine (the day and night timer calls it at every level start).
    void StartAutoSaver();

private:
    Routine AutoSaveRoutine();
    bool InGame() const;

    RoutineHandle routine_;
};

}  // namespace eh
