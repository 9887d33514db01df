#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/UiDrawContext.h"

namespace eh {

void Slider::SetValue(float v) {
    value = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    if (span == 0.0f) return 0.0f;
    return std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

void Slider::Draw(UiDrawContext& context, const UiRect& rect) {
    ShapeStyle track;
    track.color = color;
    track.cornerRadius = cornerRadius;
    context.AddShape(rect, track);

    UiRect inner{rect.min + padding, rect.size - 2.0f * padding};
    UiRect filled = inner;
    if (direction == SliderDirection::LeftToRight) {
        filled.size.x *= NormalizedValue();
    } else {
        filled.size.y *= NormalizedValue();
    }
    ShapeStyle fill;
    fill.color = fillColor;
    fill.cornerRadius = std::max(0.0f, cornerRadius - padding);
    context.AddShape(inner, filled, fill);
}

}  // namespace eh
