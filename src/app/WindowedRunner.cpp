#include "app/WindowedRunner.h"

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

float FixedFrameStep() {
    return 1.0f / static_cast<float>(Time::targetFrameRate > 0 ? Time::targetFrameRate : 60);
}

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

int RunLoop(Scene& scene, Window& window, Renderer& renderer, const WindowedOptions& options) {
    const bool screenshotRun = !options.screenshotPath.empty();
    InputState input;
    InputState::SetCurrent(&input);
    FramePacer pacer;
    double sceneSeconds = 0.0;
    float delta = FixedFrameStep();
    int exitCode = 0;
    while (true) {
        window.PollEvents(input);
        if (window.QuitRequested()) break;
        scene.Tick(delta);
        sceneSeconds += delta;
        if (screenshotRun && sceneSeconds + 1e-6 >= options.screenshotAfterSeconds) {
            exitCode = renderer.SaveScreenshot(options.screenshotPath) ? 0 : 1;
            if (exitCode == 0) Log::Info("screenshot written to " + options.screenshotPath);
            break;
        }
        window.Swap();
        delta = screenshotRun ? FixedFrameStep() : pacer.WaitForNextFrame(Time::targetFrameRate);
    }
    InputState::SetCurrent(nullptr);
    return exitCode;
}

}  // namespace

int RunWindowed(Scene& scene, const WindowedOptions& options) {
    try {
        WindowOptions windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.vsync = options.vsync && options.screenshotPath.empty();
        std::unique_ptr<Window> window = Window::Open(windowOptions);
        const glm::ivec2 size = window->DrawableSize();
        Screen::width = size.x;
        Screen::height = size.y;

        Renderer renderer;
        renderer.SetViewport(size.x, size.y);
        renderer.Attach(scene);
        ConnectWindow(*window, renderer, options);
        if (options.onRendererReady) options.onRendererReady(renderer);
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
        return 1;
    }
}

}  // namespace eh
