#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of TimerGamePanel (the HUD's day countdown), apart from it.
struct TimerGamePanelEvents {
    // Every tick of the day and night clock: the box reads the seconds left from the record.
    static inline Event<> UpdateTimerAction;
};

}  // namespace eh
