#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace eh {

enum class Key : std::uint8_t {
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    F,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    Tab,
    Shift,
    Control,
    Home,
    End,
    Count
};

// The player's input as of this frame. One pointer (the mouse, or the first finger on a touch
// screen) in pixels from the top-left corner; keys by Key. "Pressed" and "released" flags last one
// frame; a press and release within one frame report both, with the pointer not held.
// The window feeds it; headless scripts may feed it the same way.
class InputState {
public:
    InputState() { text_.reserve(64); }

    // The state the running loop feeds (an empty state when none is set).
    static InputState& Current();
    static void SetCurrent(InputState* state);

    // Called once per frame before the new events are fed: clears the one-frame flags and the text.
    void BeginFrame();

    // Feeding
    void PointerPress(const glm::vec2& position);
    void PointerMove(const glm::vec2& position);
    void PointerRelease(const glm::vec2& position);
    void KeyPress(Key key);
    void KeyRelease(Key key);
    void AddText(std::string_view utf8);
    // Forgets everything held, e.g. when the window loses focus and will not see the releases.
    void ReleaseAll();

    // Reading
    bool PointerDown() const { return pointerDown_; }  // pressed this frame
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerUp() const { return pointerUp_; }  // released this frame
    const glm::vec2& PointerPosition() const { return pointerPosition_; }
    glm::vec2 PointerDelta() const { return pointerPosition_ - framePointerStart_; }

    bool KeyHeld(Key key) const { return keys_[Index(key)].held; }
    bool KeyPressed(Key key) const { return keys_[Index(key)].pressed; }
    bool KeyReleased(Key key) const { return keys_[Index(key)].released; }
    const std::string& Text() const { return text_; }  // typed this frame, UTF-8

private:
    struct KeyFlags {
        bool held = false, pressed = false, released = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 framePointerStart_{0.0f};
    std::array<KeyFlags, static_cast<std::size_t>(Key::Count)> keys_{};
    std::string text_;
};

}  // namespace eh
