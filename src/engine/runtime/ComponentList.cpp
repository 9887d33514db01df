/*
 * Keeps each component's recorded position in step with its slot. Add uses it to ignore a
 * component already listed, and Remove to blank the slot without a search.
 */
#include "engine/runtime/ComponentList.h"

#include "engine/runtime/Component.h"

namespace eh {

std::int32_t& ComponentList::PositionOf(Component* c) const {
    return c->listPositions_[static_cast<std::size_t>(kind_)];
}

void ComponentList::Add(Component* c) {
    std::int32_t& position = PositionOf(c);
    if (position >= 0) return;
    position = static_cast<std::int32_t>(items_.size());
    items_.push_back(c);
}

void ComponentList::Remove(Component* c) {
    std::int32_t& position = PositionOf(c);
    if (position < 0) return;
    items_[static_cast<std::size_t>(position)] = nullptr;
    ++holes_;
    position = -1;
}

void ComponentList::Compact() {
    if (holes_ == 0) return;
    std::size_t w = 0;
    for (Component* c : items_) {
        if (!c) continue;
        // Survivors slide left in order: [A, null, C] becomes [A, C], and C's position drops from
        // 2 to 1.
        PositionOf(c) = static_cast<std::int32_t>(w);
        items_[w++] = c;
    }
    items_.resize(w);
    holes_ = 0;
}

}  // namespace eh
