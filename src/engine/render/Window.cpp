/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into input state and
 * callbacks. Open starts video, falling back to off-screen rendering, then creates the window and
 * context and checks the GL version. After that, PollEvents is meant to run once per frame and
 * Swap to present the result. Focus, pause and quit are kept as flags, and their callbacks fire
 * only when a flag changes.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

#include "engine/device/Log.h"
#include "engine/render/InputState.h"

namespace eh {

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Without a display (and without an explicit choice) SDL renders off-screen through EGL.
void InitVideo() {
    // Video outlives each window, so a later Open finds it already running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!std::getenv("SDL_VIDEODRIVER") && !HasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    // Copied now because the second attempt can overwrite SDL's error text.
    const std::string firstError = SDL_GetError();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        Log::Warning("video: " + firstError + "; rendering off-screen");
        return;
    }
    throw WindowError("cannot start video: " + firstError + "; off-screen: " + SDL_GetError());
}

// These attributes must be set before the window is created, since SDL uses them to choose its
// pixel format.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// Keeps the GL driver's libraries loaded until the process ends. They are loaded on demand and
// unloaded at exit before leak checkers report, which leaves the driver's few lasting allocations
// without a module name that a suppression could match.
void PinGraphicsDriver() {
    // Visits every object loaded in the process; returning 0 continues the walk. This works only
    // once a context exists, because creating it is what loads the driver. The main program
    // usually appears with an empty name and is skipped.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name) return 0;
            for (const char* part : {"mesa", "dri", "gallium", "LLVM", "libEGL", "libGLX", "libGL"}) {
                if (std::strstr(name, part)) {
                    // RTLD_NOLOAD loads nothing new and only finds the library already present,
                    // while RTLD_NODELETE marks it to stay. The handle is not needed afterwards.
                    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            }
            return 0;
        },
        nullptr);
}

// Scancodes name physical positions, so W, A, S and D keep their places on any keyboard layout.
// Left and right modifiers, both Enter keys, and Escape and the Back key each merge into one Key.
// When it returns false, key is left unset and must not be read.
bool MapKey(SDL_Scancode code, Key& key) {
    switch (code) {
        case SDL_SCANCODE_W:
            key = Key::W;
            return true;
        case SDL_SCANCODE_A:
            key = Key::A;
            return true;
        case SDL_SCANCODE_S:
            key = Key::S;
            return true;
        case SDL_SCANCODE_D:
            key = Key::D;
            return true;
        case SDL_SCANCODE_Q:
            key = Key::Q;
            return true;
        case SDL_SCANCODE_E:
            key = Key::E;
            return true;
        case SDL_SCANCODE_R:
            key = Key::R;
            return true;
        case SDL_SCANCODE_F:
            key = Key::F;
            return true;
        case SDL_SCANCODE_UP:
            key = Key::Up;
            return true;
        case SDL_SCANCODE_DOWN:
            key = Key::Down;
            return true;
        case SDL_SCANCODE_LEFT:
            key = Key::Left;
            return true;
        case SDL_SCANCODE_RIGHT:
            key = Key::Right;
            return true;
        case SDL_SCANCODE_SPACE:
            key = Key::Space;
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            key = Key::Escape;
            return true;
        case SDL_SCANCODE_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDL_SCANCODE_DELETE:
            key = Key::Delete;
            return true;
        case SDL_SCANCODE_TAB:
            key = Key::Tab;
            return true;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            key = Key::Shift;
            return true;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            key = Key::Control;
            return true;
        case SDL_SCANCODE_HOME:
            key = Key::Home;
            return true;
        case SDL_SCANCODE_END:
            key = Key::End;
            return true;
        default:
            return false;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    InitVideo();
    // Held by the unique_ptr from the start, so a throw further down destroys whatever exists so
    // far; the destructor copes with a missing window or context. The constructor is private,
    // which rules out make_unique.
    std::unique_ptr<Window> w(new Window());
    w->videoDriver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) throw WindowError(std::string("cannot create the window: ") + SDL_GetError());
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_)
        throw WindowError(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    // epoxy reports the version as ten times major plus minor, so 33 means 3.3. It asks the
    // current context, which is why this follows SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) throw WindowError("OpenGL 3.3 is not available");
    PinGraphicsDriver();
    // A driver may refuse to wait for vertical sync; frames are then swapped immediately instead
    // of opening failing.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info(std::string("video: ") + w->videoDriver_ + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for. Objects that delete GL names in their
    // destructors, such as ShaderProgram and ShadowMap, have to be destroyed before this point.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    // Video stays initialised for the process: quitting it unloads the GL driver, which would leave
    // the driver's own leftovers unattributable for leak checkers and make a new window reload it.
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// SDL reports the mouse in window units, which differ from pixels on a high-density display. With
// a 1280x720 window and a 2560x1440 drawable, (100, 50) becomes (200, 100). A window size of zero
// falls back to a scale of 1, avoiding a division by zero.
glm::vec2 Window::ToPixels(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const glm::ivec2 drawable = DrawableSize();
    const float sx = ww > 0 ? static_cast<float>(drawable.x) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(drawable.y) / wh : 1.0f;
    return {x * sx, y * sy};
}

void Window::PollEvents(InputState& input) {
    input.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Key key;
        switch (e.type) {
            case SDL_QUIT:
                // SDL can send both a close event and SDL_QUIT for the same window, so the flag
                // lets onQuit run only once. The callback runs before the flag is set, so
                // QuitRequested() is still false inside it.
                if (!quitRequested_ && onQuit) onQuit();
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window.event, input);
                break;
            // Background and minimise events share one paused flag, so the latest event decides
            // its value.
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.PointerPress(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PointerRelease(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // SDL repeats key-down events while a key is held, and the repeats are passed on
                // as well.
                if (MapKey(e.key.keysym.scancode, key)) input.KeyPress(key);
                break;
            case SDL_KEYUP:
                if (MapKey(e.key.keysym.scancode, key)) input.KeyRelease(key);
                break;
            // Typed text arrives separately from key presses, as UTF-8 with the keyboard layout
            // already applied.
            case SDL_TEXTINPUT:
                input.AddText(e.text.text);
                break;
            default:
                break;  // touches arrive as mouse events too (SDL synthesises them)
        }
    }
}

void Window::HandleWindowEvent(int event, InputState& input) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true, input);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false, input);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        // Sent for resizes by the user and by the program alike. The drawable size is queried
        // because the event carries window units, while onResize gets pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (onResize) {
                const glm::ivec2 size = DrawableSize();
                onResize(size.x, size.y);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (!quitRequested_ && onQuit) onQuit();
            quitRequested_ = true;
            break;
        default:
            break;
    }
}

void Window::SetFocused(bool focused, InputState& input) {
    // Repeated events end here. The flag is updated before the callback, so Focused() already
    // returns the new value inside it.
    if (focused_ == focused) return;
    focused_ = focused;
    if (!focused) input.ReleaseAll();  // the releases would go to another window
    if (onFocusChanged) onFocusChanged(focused);
}

void Window::SetPaused(bool paused) {
    // Being minimised and then sent to the background raises onPauseChanged once, not twice.
    if (paused_ == paused) return;
    paused_ = paused;
    if (onPauseChanged) onPauseChanged(paused);
}

void Window::Swap() {
    // The back buffer's contents are undefined after a swap, so a screenshot has to be read before
    // it.
    SDL_GL_SwapWindow(window_);
}

}  // namespace eh
