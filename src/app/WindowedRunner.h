#pragma once

#include <functional>
#include <string>

namespace eh {

class Scene;
class Renderer;

struct WindowedOptions {
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // When set, the loop advances the scene by fixed steps of `screenshotStep` seconds (as fast as it
    // can, like a headless run with that step), writes the frame reached after
    // `screenshotAfterSeconds` of scene time to this PNG and ends.
    std::string screenshotPath;
    double screenshotAfterSeconds = 3.0;
    float screenshotStep = 1.0f / 60.0f;

    std::function<void(Renderer&)> onRendererReady;    // register overlays here
    std::function<void(Renderer&)> onRendererClosing;  // remove them here, while the GL context lives
    std::function<void(bool focused)> onFocusChanged;
    std::function<void(bool paused)> onPauseChanged;
    std::function<void()> onQuit;
};

struct WindowedResult {
    int exitCode = 0;  // 0, or 1 when the window, the renderer or the screenshot fails
    int frames = 0;    // frames the scene was advanced
};

// The frames a screenshot run advances: the frame reached after `seconds` of steps of `step`, counted
// as a headless run of that length counts them.
int ScreenshotFrames(double seconds, float step);

// Opens the window and renders `scene` until the window is closed (or the screenshot is written):
// poll events → scene.Tick(wall-clock delta) → render → swap, held at Time::targetFrameRate.
WindowedResult RunWindowed(Scene& scene, const WindowedOptions& options);

}  // namespace eh
