#pragma once

#include "engine/ui/Graphic.h"

namespace eh {

enum class ImageShape { Rectangle, Circle, Arrow };  // Arrow: a triangle pointing right (+x)

// How much of the image is shown: cut from one side (fillOrigin 0 = left / bottom, 1 = right / top),
// or a clockwise sector from 12 o'clock.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A flat coloured shape: rectangle (optionally rounded), circle or arrow, filled or outlined, with a
// fill amount for bars and charging rings.
class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0.0f;
    float outline = 0.0f;  // 0: filled; otherwise only a border this wide
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1

    void Draw(UiDrawContext& context, const UiRect& rect) override;

    // The part of `rect` a horizontal or vertical fill leaves visible.
    UiRect VisibleRect(const UiRect& rect) const;
};

}  // namespace eh
