/*
 * Keeps a base position and knob offset in screen pixels and draws them as two circles. Both
 * points are converted to canvas space at draw time, and if either conversion fails nothing is
 * drawn.
 */
#include "engine/ui/JoystickView.h"

#include "engine/ui/UiDrawContext.h"

namespace eh {

void JoystickView::Show(glm::vec2 pixel) {
    visible_ = true;
    basePixel_ = pixel;
    knobOffset_ = glm::vec2(0.0f);
}

void JoystickView::SetKnobOffset(glm::vec2 pixels) {
    knobOffset_ = pixels;
}

void JoystickView::Hide() {
    visible_ = false;
    knobOffset_ = glm::vec2(0.0f);
}

void JoystickView::Draw(UiDrawContext& context, const UiRect& /*rect*/) {
    if (!visible_) return;
    glm::vec2 base, knob;
    const CanvasFrame& frame = context.Frame();
    if (!frame.PixelToCanvas(context.View(), basePixel_, base)) return;
    if (!frame.PixelToCanvas(context.View(), basePixel_ + knobOffset_, knob)) return;
    // base and knob are already in canvas space, so the widget's own transform must not apply
    // again.
    context.SetWidgetTransform(glm::mat3(1.0f));

    ShapeStyle style;
    style.color = color;
    style.cornerRadius = baseRadius;
    context.AddShape(UiRect{base - baseRadius, glm::vec2(2.0f * baseRadius)}, style);
    style.color = knobColor;
    style.cornerRadius = knobRadius;
    context.AddShape(UiRect{knob - knobRadius, glm::vec2(2.0f * knobRadius)}, style);
}

}  // namespace eh
