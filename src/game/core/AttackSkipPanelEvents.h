#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of AttackSkipPanel (the offer to skip the coming attack), apart from it.
struct AttackSkipPanelEvents {
    // Shows (true) or hides the offer; the HUD's timer box asks for it in the day's last minute.
    static inline Event<bool> ShowPanelAction;
};

}  // namespace eh
