#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of Portal, apart from it.
struct PortalEvents {
    // The world a portal leads to has been generated and is about to load its zones; nothing should
    // greet the hero at once (the booster drops count from now).
    static inline Event<> PreparedToLoadAction;
};

}  // namespace eh
