#include "game/core/Joystick.h"

#include "game/core/DependencyContainer.h"

namespace eh {

void Joystick::SetInput(const glm::vec2& direction, bool drag) {
    const float length = glm::length(direction);
    direction_ = length > 1.0f ? direction / length : direction;
    drag_ = drag;
}

void Joystick::Reset() {
    direction_ = glm::vec2(0.0f);
    drag_ = false;
}

void Joystick::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->CurrencyJoystick = this;
}

void Joystick::OnDestroy() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyJoystick == this)
        dependencyContainerSO->CurrencyJoystick = nullptr;
}

}  // namespace eh
