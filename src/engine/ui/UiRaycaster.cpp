/*
 * Finds what a pixel touches by walking canvases and their widgets and keeping the last graphic
 * hit. Raycast refills frames_, goes through them from the end of the list and converts the pixel
 * to a canvas point; HitVisitor then tests the graphics of the nodes it is given, and the first
 * canvas with a hit ends the search.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponentKind.h"

namespace eh {

namespace {

struct HitVisitor {
    glm::vec2 canvasPoint;
    UiHit hit;

    void TestGraphicsOf(Node& node, const WidgetPlacement& placement) {
        const float det = glm::determinant(placement.toCanvas);
        if (det > -1e-12f && det < 1e-12f) return;  // scaled to nothing
        // Bringing the point into the widget's space lets a rotated or scaled widget be tested
        // against its plain rectangle.
        const glm::vec2 local = glm::vec2(glm::inverse(placement.toCanvas) * glm::vec3(canvasPoint, 1.0f));
        for (const auto& component : node.Components()) {
            Graphic* graphic = AsGraphic(*component);
            if (!graphic || !graphic->enabled() || !graphic->raycastTarget) continue;
            // Later graphics draw over earlier ones, so the last one hit is the topmost.
            if (graphic->HitTest(placement.rect, local)) {
                hit.graphic = graphic;
                hit.node = &node;
            }
        }
    }

    bool operator()(Node& node, const WidgetPlacement& placement) {
        TestGraphicsOf(node, placement);
        return true;
    }
};

}  // namespace

UiHit UiRaycaster::Raycast(const Scene& scene, const UiView& view, glm::vec2 pixel) {
    CollectCanvasFrames(scene, view, frames_);
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
        HitVisitor visitor;
        if (!it->PixelToCanvas(view, pixel, visitor.canvasPoint)) continue;
        Node& canvasNode = it->canvas->GetNode();
        // The canvas node's own space is canvas space, hence the identity. Its graphics are tested
        // first, so a widget hit later wins over them.
        const WidgetPlacement root{glm::mat3(1.0f), it->rect};
        visitor.TestGraphicsOf(canvasNode, root);
        WalkWidgets(canvasNode, root, visitor);
        if (visitor.hit) {
            visitor.hit.canvasNode = &canvasNode;
            return visitor.hit;
        }
    }
    return {};
}

}  // namespace eh
