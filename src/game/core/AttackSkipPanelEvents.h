#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static event of AttackSkipPanel, apart from it, so that the HUD's timer box can open the offer
// with this header alone.
struct AttackSkipPanelEvents {
    // Shows (true) or hides (false) the offer to skip the coming attack.
    static inline Event<bool> ShowPanelAction;
};

}  // namespace eh
