/*
 * Keeps the stick's direction and drag flag, drops input while the blocker list is non-empty, and
 * registers the joystick in the container between Awake and OnDestroy.
 */
#include "game/core/Joystick.h"

#include <algorithm>

#include "game/core/DependencyContainer.h"

namespace eh {

void Joystick::SetInput(const glm::vec2& direction, bool drag) {
    if (IsBlocked()) return;
    const float length = glm::length(direction);
    // Only longer vectors are scaled: (3, 4) becomes (0.6, 0.8), while a half push stays half and
    // zero is never divided.
    direction_ = length > 1.0f ? direction / length : direction;
    drag_ = drag;
}

void Joystick::Reset() {
    direction_ = glm::vec2(0.0f);
    drag_ = false;
}

void Joystick::Block(const void* by) {
    if (!IsBlockedBy(by)) blockers_.push_back(by);
    Reset();
}

void Joystick::Unblock(const void* by) {
    std::erase(blockers_, by);
}

bool Joystick::IsBlockedBy(const void* by) const {
    return std::find(blockers_.begin(), blockers_.end(), by) != blockers_.end();
}

void Joystick::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->CurrencyJoystick = this;
}

void Joystick::OnDestroy() {
    // A joystick registered since then keeps the slot.
    if (dependencyContainerSO && dependencyContainerSO->CurrencyJoystick == this)
        dependencyContainerSO->CurrencyJoystick = nullptr;
}

}  // namespace eh
