/*
 * Draws a flat shape by filling in a ShapeStyle and passing the context both the full rectangle
 * and the part a linear fill leaves visible; a radial fill travels in the style instead.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiDrawContext.h"

namespace eh {

UiRect Image::VisibleRect(const UiRect& rect) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    UiRect visible = rect;
    if (fillMethod == FillMethod::Horizontal) {
        visible.size.x = rect.size.x * amount;
        // Filling from the far side moves the near edge: width 100 from x 0 at amount 0.25 starts
        // at 75.
        if (fillOrigin == 1) visible.min.x = rect.Max().x - visible.size.x;
    } else if (fillMethod == FillMethod::Vertical) {
        visible.size.y = rect.size.y * amount;
        if (fillOrigin == 1) visible.min.y = rect.Max().y - visible.size.y;
    }
    return visible;
}

void Image::Draw(UiDrawContext& context, const UiRect& rect) {
    ShapeStyle style;
    style.color = color;
    style.outline = outline;
    style.cornerRadius = cornerRadius;
    if (shape == ImageShape::Circle) style.cornerRadius = std::min(rect.size.x, rect.size.y) * 0.5f;
    if (shape == ImageShape::Arrow) style.shape = UiShape::Triangle;
    if (fillMethod == FillMethod::Radial360) {
        style.radialFill = std::clamp(fillAmount, 0.0f, 1.0f);
        if (style.radialFill <= 0.0f) return;
    }
    context.AddShape(rect, VisibleRect(rect), style);
}

}  // namespace eh
