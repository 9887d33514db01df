#include "engine/ui/UiBatchBuilder.h"

#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponentKind.h"
#include "engine/ui/UiDrawContext.h"

namespace eh {

namespace {

void DrawGraphicsOf(const Node& node, const WidgetPlacement& placement, UiDrawContext& context) {
    for (const auto& component : node.Components()) {
        Graphic* graphic = AsGraphic(*component);
        if (!graphic || !graphic->enabled()) continue;
        context.SetWidgetTransform(placement.toCanvas);
        graphic->Draw(context, placement.rect);
    }
}

struct DrawVisitor {
    UiDrawContext& context;
    bool operator()(Node& node, const WidgetPlacement& placement) {
        DrawGraphicsOf(node, placement, context);
        return true;
    }
};

}  // namespace

void UiBatchBuilder::Build(const Scene& scene, const UiView& view, UiBatch& out) {
    const std::uint32_t generation = font_ ? font_->Generation() : 0;
    BuildOnce(scene, view, out);
    // The atlas started over while glyphs were being placed: the early ones point at old places.
    if (font_ && font_->Generation() != generation) BuildOnce(scene, view, out);
}

void UiBatchBuilder::BuildOnce(const Scene& scene, const UiView& view, UiBatch& out) {
    out.Clear();
    CollectCanvasFrames(scene, view, frames_);
    UiDrawContext context(out, font_, layout_, glyphs_);
    DrawVisitor visitor{context};
    for (const CanvasFrame& frame : frames_) {
        context.BeginCanvas(frame, view);
        const WidgetPlacement root{glm::mat3(1.0f), frame.rect};
        const Node& canvasNode = frame.canvas->GetNode();
        DrawGraphicsOf(canvasNode, root, context);
        WalkWidgets(canvasNode, root, visitor);
    }
}

}  // namespace eh
