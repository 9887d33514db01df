/*
 * Keeps callbacks in the order they were added, under ids that count up from 1 and are not reused
 * after a removal.
 */
#include "game/contracts/ActionListner.h"

#include <algorithm>

namespace eh {

int ActionListner::AddListner(Callback callback) {
    const int id = nextId_++;
    onAction.emplace_back(id, std::move(callback));
    return id;
}

void ActionListner::Remove(int id) {
    if (onAction.empty()) return;
    std::erase_if(onAction, [id](const auto& entry) { return entry.first == id; });
}

void ActionListner::RemoveAll() {
    while (!onAction.empty())
        onAction.pop_back();
}

void ActionListner::Invoke() {
    if (onAction.empty()) return;
    // Callbacks may add or remove listeners while running; the copy keeps the loop valid, and
    // changes show from the next Invoke.
    const auto snapshot = onAction;
    for (const auto& entry : snapshot)
        entry.second();
}

}  // namespace eh
