#pragma once

// UIController: switches the screen panels.
// (Started with the switching events others raise; the panel code fills in the rest.)

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class UIController : public Component {
public:
    // Shows one panel and hides the others.
    static inline Event<UIPanelType> ShowUIPanelAloneAction;
    // Shows one panel over the others.
    static inline Event<UIPanelType> ShowUIPanelAlongAction;
};

}  // namespace eh
