#pragma once

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of GlobalTimer, apart from it, so that raising one needs only this header.
struct GlobalTimerEvents {
    // Every switch of the time of day, and the reset to Day when a game or world is loaded.
    static inline Event<TimeOfDay> TimeOfDayChangedAction;
    // Anyone may ask the clock to stop; the timer only listens.
    static inline Event<> StopTimerAction;
};

}  // namespace eh
