/*
 * Opens a window, attaches a renderer to the scene and runs the frame loop until the user quits or
 * a requested screenshot is taken. RunWindowed sets up and tears down, ConnectWindow passes window
 * events on, and RunLoop polls input, ticks and swaps, in that order. The screen size lives in the
 * static Screen fields, set once at the start and again on each resize.
 */
#include "app/WindowedRunner.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/device/Log.h"
#include "engine/render/FramePacer.h"
#include "engine/render/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {

namespace {

void ConnectWindow(Window& window, Renderer& renderer, const WindowedOptions& options) {
    window.onFocusChanged = options.onFocusChanged;
    window.onPauseChanged = options.onPauseChanged;
    window.onQuit = options.onQuit;
    window.onResize = [&renderer](int width, int height) {
        renderer.SetViewport(width, height);
        Screen::width = width;
        Screen::height = height;
    };
}

WindowedResult RunLoop(Scene& scene, Window& window, Renderer& renderer, const WindowedOptions& options) {
    const bool screenshotRun = !options.screenshotPath.empty();
    const int screenshotFrame = ScreenshotFrames(options.screenshotAfterSeconds, options.screenshotStep);
    InputState input;
    InputState::SetCurrent(&input);
    FramePacer pacer;
    // The first frame has no measured time yet, so it uses the nominal step, with max guarding
    // against a target rate of zero or less. A screenshot run keeps its fixed step throughout,
    // which makes its simulated time independent of real speed.
    float delta = screenshotRun ? options.screenshotStep
                                : 1.0f / static_cast<float>(std::max(Time::targetFrameRate, 1));
    WindowedResult result;
    while (true) {
        window.PollEvents(input);
        if (window.QuitRequested()) break;
        scene.Tick(delta);
        ++result.frames;
        // The picture is saved before Swap, and the loop ends without presenting that last frame.
        if (screenshotRun && result.frames >= screenshotFrame) {
            result.exitCode = renderer.SaveScreenshot(options.screenshotPath) ? 0 : 1;
            if (result.exitCode == 0) Log::Info("screenshot written to " + options.screenshotPath);
            break;
        }
        window.Swap();
        if (!screenshotRun) delta = pacer.WaitForNextFrame(Time::targetFrameRate);
    }
    InputState::SetCurrent(nullptr);
    return result;
}

}  // namespace

int ScreenshotFrames(double seconds, float step) {
    // Rounds to the nearest frame, at least one: 3 s at 1/60 s gives 180.
    return std::max(1, static_cast<int>(seconds / step + 0.5));
}

WindowedResult RunWindowed(Scene& scene, const WindowedOptions& options) {
    try {
        WindowOptions windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.vsync = options.vsync && options.screenshotPath.empty();
        std::unique_ptr<Window> window = Window::Open(windowOptions);
        // The drawable size can differ from the requested one, for example on high-density
        // displays, so the viewport and Screen use what was obtained.
        const glm::ivec2 size = window->DrawableSize();
        Screen::width = size.x;
        Screen::height = size.y;

        Renderer renderer;
        renderer.SetViewport(size.x, size.y);
        renderer.Attach(scene);
        ConnectWindow(*window, renderer, options);
        if (options.onRendererReady) options.onRendererReady(renderer);
        // Its destructor sends the closing notice on a normal return and on an exception alike.
        // Being declared after the window and the renderer, it is destroyed before them, so the
        // callback still gets a live renderer.
        struct ClosingNotice {
            const WindowedOptions& options;
            Renderer& renderer;
            ~ClosingNotice() {
                if (options.onRendererClosing) options.onRendererClosing(renderer);
            }
        } closing{options, renderer};
        return RunLoop(scene, *window, renderer, options);
    } catch (const std::exception& e) {
        Log::Error(std::string("windowed run: ") + e.what());
        return WindowedResult{1, 0};
    }
}

}  // namespace eh
