#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class Joystick;
class JoystickView;

// Drives the joystick from the window: a pointer drag anywhere on the screen (the knob follows the
// finger within `dragRadius` pixels of where it went down) and the WASD and arrow keys. It only
// writes while the player touches something, so scripts can steer the same joystick otherwise.
class JoystickInput : public Component {
public:
    Joystick* joystick = nullptr;
    JoystickView* view = nullptr;  // optional drawing of the stick
    float dragRadius = 110.0f;
    // Pointer moves shorter than this (pixels) are taps on panels, not drags.
    float dragDeadZone = 6.0f;

    void Update() override;

private:
    glm::vec2 KeyboardDirection() const;
    bool driving_ = false;
    bool dragging_ = false;
    glm::vec2 dragOrigin_{0.0f};
};

}  // namespace eh
