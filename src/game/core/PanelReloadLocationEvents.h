#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static event of PanelReloadLocation, apart from it, so that a portal can start the reload
// panel's progress with this header alone.
struct PanelReloadLocationEvents {
    // A world switch has generated the new world; its zones and buildings load from now on.
    static inline Event<> StartLoadLocation;
};

}  // namespace eh
