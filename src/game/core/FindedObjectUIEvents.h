#pragma once

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of FindedObjectUI, apart from it, so that raising one needs only this header.
struct FindedObjectUIEvents {
    // resource, count: show a found object (a key) on screen
    static inline Event<ResourceType, int> ShowFindedObjectAction;
};

}  // namespace eh
