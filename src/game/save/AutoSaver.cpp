#include "game/save/AutoSaver.h"

#include "engine/device/Log.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void AutoSaver::StartAutoSaver() {
    StopRoutine(routine_);
    routine_ = StartRoutine(AutoSaveRoutine());
}

bool AutoSaver::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

// The check comes before the wait, so one more save follows after play ends mid-wait.
Routine AutoSaver::AutoSaveRoutine() {
    while (InGame()) {
        co_await Seconds(autoSaveDelay);
        Log::Info("AutoSaverWork");
        if (playerStorageSO) playerStorageSO->SavePlayer();
    }
}

}  // namespace eh
