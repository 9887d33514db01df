#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiView.h"

namespace eh {

class Canvas;
class Scene;

// A canvas as placed for one view: its rectangle in canvas units and the maps from canvas units to
// "world" (pixels from the bottom-left for screen canvases) and to clip space.
struct CanvasFrame {
    Canvas* canvas = nullptr;
    UiRect rect;
    glm::mat4 canvasToWorld{1.0f};
    glm::mat4 canvasToClip{1.0f};
    float rasterScale = 1.0f;  // atlas pixels per canvas unit for text
    float depth = 0.0f;        // distance along the view for world canvases

    bool IsScreen() const;
    // The canvas-space point a pixel lands on, if the pixel's ray meets the canvas in front of the camera.
    bool PixelToCanvas(const UiView& view, glm::vec2 pixel, glm::vec2& out) const;
};

CanvasFrame MakeCanvasFrame(Canvas& canvas, const UiView& view);

// The scene's live canvases in drawing order: world canvases farthest first, then screen canvases by
// sort order (ties keep a stable order). `out` is reused.
void CollectCanvasFrames(const Scene& scene, const UiView& view, std::vector<CanvasFrame>& out);

}  // namespace eh
