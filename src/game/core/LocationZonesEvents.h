#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of LocationZones, apart from it, so that raising one needs only this header.
struct LocationZonesEvents {
    static inline Event<> ZonesLoadedAction;
    static inline Event<> UnlockedNewZoneAction;
};

}  // namespace eh
