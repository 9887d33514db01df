#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of GamePanelController (the play HUD), apart from it, so that raising one needs
// only this header.
struct GamePanelControllerEvents {
    // Shows or hides the day countdown.
    static inline Event<bool> ShowTimerAction;
    // Every tick of the day and night clock, with the seconds left in the running period.
    static inline Event<int> UpdateGameTimerAction;
    // Monsters have started on the camp's walls or buildings: the HUD warns for a moment.
    static inline Event<> ShowBaseAttackAction;
};

}  // namespace eh
