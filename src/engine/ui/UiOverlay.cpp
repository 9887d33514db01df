#include "engine/ui/UiOverlay.h"

#include "engine/render/FrameContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace eh {

UiOverlay::UiOverlay(Renderer& renderer, const Scene& scene, FontAtlas* font)
    : renderer_(renderer), scene_(scene), font_(font), builder_(font) {
    overlayId_ = renderer_.AddOverlay([this](const FrameContext& frame) { Draw(frame); });
}

UiOverlay::~UiOverlay() {
    renderer_.RemoveOverlay(overlayId_);
}

void UiOverlay::Draw(const FrameContext& frame) {
    // The GL objects are made on the first frame, when the renderer's context is surely current.
    if (!gpu_) gpu_ = std::make_unique<UiRenderer>();
    lastView_ = UiView::FromFrame(frame);
    builder_.Build(scene_, lastView_, batch_);
    gpu_->Draw(batch_, font_);
}

}  // namespace eh
