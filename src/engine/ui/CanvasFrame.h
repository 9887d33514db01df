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

// The canvas as placed for the view, without the fitting that CollectCanvasFrames does.
CanvasFrame MakeCanvasFrame(Canvas& canvas, const UiView& view);

// Whether the view looks at a world canvas from its back (the side its words read mirrored from).
bool SeenFromBehind(const CanvasFrame& frame, const UiView& view);

// The screen pixels (top-left origin) a frame's rectangle covers; empty when a world canvas lies
// behind the camera.
UiRect PixelBounds(const CanvasFrame& frame, const UiView& view);

// The pixels of the scene's live keep-clear areas (KeepClearArea on screen canvases). `out` is reused.
void CollectKeepClearAreas(const Scene& scene, const UiView& view, std::vector<UiRect>& out);

// The shift (pixels) that moves `bounds` inside the viewport and out of every area, the least one
// found; when no shift clears them all, the one that keeps it inside the viewport.
glm::vec2 KeepClearShift(const UiRect& bounds, glm::vec2 viewport, const std::vector<UiRect>& areas);

// The scene's live canvases as drawn and hit: world canvases by sort order and then farthest first,
// each held to its screen height and kept clear of the keep-clear areas as it asks (hidden ones left
// out), then screen canvases by sort order (ties keep a stable order). `out` is reused.
void CollectCanvasFrames(const Scene& scene, const UiView& view, std::vector<CanvasFrame>& out);

}  // namespace eh
