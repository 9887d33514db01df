#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace eh {

// The on-screen joystick as drawn: a base where the drag started and a knob offset from it. It only
// draws; the game's joystick decides where and when. Positions in screen pixels from the top-left.
// Put it on a screen canvas.
class JoystickView : public Graphic {
public:
    JoystickView() {
        raycastTarget = false;
        color = Color(1.0f, 1.0f, 1.0f, 0.25f);
    }

    float baseRadius = 110.0f;  // canvas units
    float knobRadius = 48.0f;
    Color knobColor{1.0f, 1.0f, 1.0f, 0.7f};

    void Show(glm::vec2 pixel);
    void SetKnobOffset(glm::vec2 pixels);  // from the base's centre; y down like the pixels
    void Hide();
    bool Visible() const { return visible_; }
    glm::vec2 BasePixel() const { return basePixel_; }
    glm::vec2 KnobOffset() const { return knobOffset_; }

    void Draw(UiDrawContext& context, const UiRect& rect) override;

private:
    bool visible_ = false;
    glm::vec2 basePixel_{0.0f};
    glm::vec2 knobOffset_{0.0f};
};

}  // namespace eh
