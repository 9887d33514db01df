#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of TutorialController, apart from it, so that raising one needs only this header.
struct TutorialControllerEvents {
    // Raised whenever the tutorial's current target changes.
    static inline Event<> TutorialTargetChangedAction;
};

}  // namespace eh
