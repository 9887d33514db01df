/*
 * Turns keys and pointer into joystick input on each Update; a drag past the dead zone overrides
 * the keys. dragging_ keeps a drag going even when the finger returns near its origin. driving_
 * remembers that input was sent, so that a release resets the stick once and other writers are
 * then left alone.
 */
#include "game/hero/JoystickInput.h"

#include "engine/render/InputState.h"
#include "engine/ui/JoystickView.h"
#include "game/core/Joystick.h"

namespace eh {

glm::vec2 JoystickInput::KeyboardDirection() const {
    const InputState& in = InputState::Current();
    glm::vec2 d{0.0f};
    if (in.KeyHeld(Key::D) || in.KeyHeld(Key::Right)) d.x += 1.0f;
    if (in.KeyHeld(Key::A) || in.KeyHeld(Key::Left)) d.x -= 1.0f;
    if (in.KeyHeld(Key::W) || in.KeyHeld(Key::Up)) d.y += 1.0f;
    if (in.KeyHeld(Key::S) || in.KeyHeld(Key::Down)) d.y -= 1.0f;
    // Opposite keys cancel to zero, which cannot be normalized. W with D gives about (0.71, 0.71),
    // so diagonals are no stronger.
    return glm::dot(d, d) > 0.0f ? glm::normalize(d) : d;
}

void JoystickInput::Update() {
    if (!joystick) return;
    const InputState& in = InputState::Current();
    if (joystick->IsBlocked()) {
        // Something lies over the stick (an open panel): neither a drag nor the keys steer.
        dragging_ = driving_ = false;
        if (view && view->Visible()) view->Hide();
        return;
    }
    if (in.PointerDown()) {
        dragOrigin_ = in.PointerPosition();
        dragging_ = false;
    }
    glm::vec2 direction = KeyboardDirection();
    bool active = glm::dot(direction, direction) > 0.0f;
    bool drag = false;
    if (in.PointerHeld()) {
        const glm::vec2 offset = in.PointerPosition() - dragOrigin_;
        if (glm::length(offset) >= dragDeadZone) dragging_ = true;
        if (dragging_) {
            // Screen y grows downwards; the stick's vertical axis grows upwards.
            direction = glm::vec2(offset.x, -offset.y) / dragRadius;
            active = drag = true;
            if (view) {
                if (!view->Visible()) view->Show(dragOrigin_);
                const float len = glm::length(offset);
                // Only the knob is held to the radius: a 220 pixel drag draws at 110 but passes a
                // direction of length 2 to SetInput.
                view->SetKnobOffset(len > dragRadius ? offset / len * dragRadius : offset);
            }
        }
    } else {
        dragging_ = false;
        if (view && view->Visible()) view->Hide();
    }
    if (active) {
        joystick->SetInput(direction, drag);
        driving_ = true;
    } else if (driving_) {
        joystick->Reset();
        driving_ = false;
    }
}

}  // namespace eh
