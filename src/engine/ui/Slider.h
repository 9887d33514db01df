#pragma once

#include "engine/ui/Graphic.h"

namespace eh {

enum class SliderDirection { LeftToRight, BottomToTop };

// A progress bar: `color` is the track, `fillColor` the filled part. Display only: it does not catch
// taps unless made a raycast target.
class Slider : public Graphic {
public:
    Slider() {
        raycastTarget = false;
        color = Color(0.1f, 0.1f, 0.1f, 0.6f);
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Color fillColor{0.3f, 0.85f, 0.35f, 1.0f};
    float cornerRadius = 0.0f;
    float padding = 0.0f;  // track visible around the fill
    SliderDirection direction = SliderDirection::LeftToRight;

    void SetValue(float v);
    float NormalizedValue() const;
    void Draw(UiDrawContext& context, const UiRect& rect) override;
};

}  // namespace eh
