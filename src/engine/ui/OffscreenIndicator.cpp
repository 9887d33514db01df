/*
 * Finds where the line from the screen centre towards a world point meets an inset border, and
 * draws a triangle there. ComputeEdgeArrow works in pixels with y down; Draw maps its result to
 * canvas space.
 */
#include "engine/ui/OffscreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDrawContext.h"

namespace eh {

EdgeArrow ComputeEdgeArrow(const UiView& view, const glm::vec3& worldPoint, float marginPixels) {
    EdgeArrow arrow;
    const glm::vec3 projected = view.WorldToPixel(worldPoint);
    const glm::vec2 p(projected);
    const bool inFront = projected.z > 0.0f;
    // Kept at least one pixel below half the shorter side so the inset rectangle does not
    // collapse: a shorter side of 100 caps it at 49.
    const float margin = std::min(marginPixels, std::min(view.size.x, view.size.y) * 0.5f - 1.0f);
    const bool inside =
        p.x >= margin && p.y >= margin && p.x <= view.size.x - margin && p.y <= view.size.y - margin;
    if (inFront && inside) return arrow;

    const glm::vec2 center = view.size * 0.5f;
    glm::vec2 d = p - center;
    if (!inFront) d = -d;  // behind the camera the projection is mirrored through the centre
    if (glm::length(d) < 1e-4f) d = glm::vec2(0.0f, 1.0f);  // straight behind: point down
    const glm::vec2 half = center - glm::vec2(margin);
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    arrow.offscreen = true;
    // The nearer border wins. In a 1000x600 view with margin 50, a point in front at (1500, 300)
    // gives tx 0.45 and pixel (950, 300).
    arrow.pixel = center + d * std::min(tx, ty);
    // y is negated because pixels run down while the angle is counter-clockwise.
    arrow.angle = std::atan2(-d.y, d.x);
    return arrow;
}

void OffscreenIndicator::Draw(UiDrawContext& context, const UiRect& /*rect*/) {
    // Cleared first so that the early returns below report no arrow.
    showing_ = false;
    if (!hasTarget_) return;
    // Never closer to the edge than half the arrow, so all of it stays on screen.
    const float halfArrowPixels = 0.5f * std::max(arrowSize.x, arrowSize.y) * context.Frame().rasterScale;
    const EdgeArrow arrow =
        ComputeEdgeArrow(context.View(), target_, std::max(marginPixels, halfArrowPixels));
    if (!arrow.offscreen) return;
    glm::vec2 at;
    if (!context.Frame().PixelToCanvas(context.View(), arrow.pixel, at)) return;
    context.SetWidgetTransform(glm::mat3(1.0f));
    ShapeStyle style;
    style.shape = UiShape::Triangle;
    style.color = color;
    style.rotation = arrow.angle;
    context.AddShape(UiRect{at - arrowSize * 0.5f, arrowSize}, style);
    showing_ = true;
}

}  // namespace eh
