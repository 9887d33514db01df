#pragma once

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of UIController, apart from it, so that raising one needs only this header.
struct UIControllerEvents {
    // Shows one panel and hides the others.
    static inline Event<UIPanelType> ShowUIPanelAloneAction;
    // Shows one panel over the others.
    static inline Event<UIPanelType> ShowUIPanelAlongAction;
};

}  // namespace eh
