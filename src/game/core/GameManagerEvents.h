#pragma once

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of GameManager, apart from it, so that raising one needs only this header.
struct GameManagerEvents {
    static inline Event<> GameStartAction;
    static inline Event<> PrepareToGenerationWorldAction;
    static inline Event<> PlayerLoadedAction;
    static inline Event<> PrepareLevelAction;
    static inline Event<> LevelStartAction;
    static inline Event<LevelResult> LevelFinishAction;
    static inline Event<int> ChangeEquipmentAction;

    // The game time of the last level start; the end of a night reports the seconds since.
    static inline float StartLevelTime = 0.0f;
};

}  // namespace eh
