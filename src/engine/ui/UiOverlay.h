#pragma once

#include <memory>

#include "engine/ui/UiBatch.h"
#include "engine/ui/UiBatchBuilder.h"
#include "engine/ui/UiView.h"

namespace eh {

class FontAtlas;
class Renderer;
class Scene;
class UiRenderer;

// Draws a scene's canvases as an overlay of the renderer, after the 3D scene. Keeps the view of the
// last frame drawn, which is what taps are tested against.
class UiOverlay {
public:
    UiOverlay(Renderer& renderer, const Scene& scene, FontAtlas* font);
    ~UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    const UiView& LastView() const { return lastView_; }
    const UiBatch& LastBatch() const { return batch_; }

private:
    void Draw(const struct FrameContext& frame);

    Renderer& renderer_;
    const Scene& scene_;
    FontAtlas* font_;
    int overlayId_ = 0;
    UiBatchBuilder builder_;
    UiBatch batch_;
    std::unique_ptr<UiRenderer> gpu_;
    UiView lastView_;
};

}  // namespace eh
