/*
 * Keeps the list of back actions and offers the key to them from the newest to the oldest until
 * one takes it.
 */
#include "game/ui/BackKeyActions.h"

#include <algorithm>

namespace eh {

IBackAction::~IBackAction() {
    BackKeyActions::Unregister(this);
}

std::vector<IBackAction*>& BackKeyActions::Actions() {
    static std::vector<IBackAction*> actions;
    return actions;
}

void BackKeyActions::Register(IBackAction* action) {
    // Registering twice keeps the first place in the order.
    if (std::find(Actions().begin(), Actions().end(), action) == Actions().end()) Actions().push_back(action);
}

void BackKeyActions::Unregister(IBackAction* action) {
    // Does nothing when the action isn't listed, so the destructor can call it for unregistered
    // ones too.
    std::erase(Actions(), action);
}

bool BackKeyActions::Handle() {
    // A copy: closing a panel may change the list.
    const std::vector<IBackAction*> actions = Actions();
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        if ((*it)->OnBackKey()) return true;
    return false;
}

}  // namespace eh
