/*
 * Collects pointer, key and text events into a state that is read once per frame. BeginFrame has
 * to run before a frame's events are fed, because it clears the one-frame flags that feeding sets;
 * held flags last until a release.
 */
#include "engine/render/InputState.h"

namespace eh {

namespace {
InputState*& CurrentSlot() {
    // The slot does not own the state, so whoever sets it must reset it before the state is
    // destroyed.
    static InputState* current = nullptr;
    return current;
}
}  // namespace

InputState& InputState::Current() {
    static InputState idle;
    InputState* current = CurrentSlot();
    return current ? *current : idle;
}

void InputState::SetCurrent(InputState* state) {
    CurrentSlot() = state;
}

void InputState::BeginFrame() {
    pointerDown_ = pointerUp_ = false;
    // PointerDelta measures from here, so it is zero until the pointer moves again.
    framePointerStart_ = pointerPosition_;
    for (KeyFlags& k : keys_)
        k.pressed = k.released = false;
    text_.clear();
}

void InputState::PointerPress(const glm::vec2& position) {
    pointerPosition_ = position;
    if (pointerHeld_) return;
    framePointerStart_ = position;  // a press is not a drag from wherever the pointer last was
    pointerHeld_ = true;
    pointerDown_ = true;
}

void InputState::PointerMove(const glm::vec2& position) {
    pointerPosition_ = position;
}

void InputState::PointerRelease(const glm::vec2& position) {
    pointerPosition_ = position;
    // A release without a recorded press only moves the pointer and reports no PointerUp.
    if (!pointerHeld_) return;
    pointerHeld_ = false;
    pointerUp_ = true;
}

void InputState::KeyPress(Key key) {
    KeyFlags& k = keys_[Index(key)];
    if (k.held) return;  // auto-repeat
    k.held = true;
    k.pressed = true;
}

void InputState::KeyRelease(Key key) {
    KeyFlags& k = keys_[Index(key)];
    if (!k.held) return;
    k.held = false;
    k.released = true;
}

void InputState::AddText(std::string_view utf8) {
    text_.append(utf8);
}

void InputState::ReleaseAll() {
    // Going through the normal release path makes readers see PointerUp and KeyReleased for
    // whatever was held.
    if (pointerHeld_) PointerRelease(pointerPosition_);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        KeyRelease(static_cast<Key>(i));
}

}  // namespace eh
