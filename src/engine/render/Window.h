#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace eh {

class InputState;

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Emberhold";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
};

// The game's window with its OpenGL 3.3 core context. With a display (X) it is a normal window;
// with none it is an off-screen surface, chosen automatically, so screenshots need no X server.
class Window {
public:
    // Throws WindowError when no window or context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts the input's frame and feeds it this frame's events; raises the callbacks below.
    void PollEvents(InputState& input);
    void Swap();

    bool QuitRequested() const { return quitRequested_; }
    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    glm::ivec2 DrawableSize() const;  // pixels
    const std::string& VideoDriver() const { return videoDriver_; }
    bool IsOffscreen() const { return videoDriver_ == "offscreen"; }

    std::function<void(bool focused)> onFocusChanged;
    std::function<void(bool paused)> onPauseChanged;  // minimised or sent to the background
    std::function<void(int width, int height)> onResize;
    std::function<void()> onQuit;

private:
    Window() = default;
    void HandleWindowEvent(int event, InputState& input);
    void SetFocused(bool focused, InputState& input);
    void SetPaused(bool paused);
    glm::vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string videoDriver_;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace eh
