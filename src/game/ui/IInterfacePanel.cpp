/*
 * Ties a panel's entry in the switcher's list to its lifetime, with at most one registration.
 */
#include "game/ui/IInterfacePanel.h"

#include "game/ui/UIController.h"

namespace eh {
IInterfacePanel::~IInterfacePanel() {
    if (registered_) UIController::Switcher().Unregister(this);
}

void IInterfacePanel::Init() {
    if (registered_) return;
    registered_ = true;
    UIController::Switcher().Register(this);
}

}  // namespace eh
