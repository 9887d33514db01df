#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiView.h"

namespace eh {

// Where an arrow at the screen's edge goes for a world point, in pixels from the top-left.
struct EdgeArrow {
    bool offscreen = false;  // false: the point is on screen (more than `margin` inside)
    glm::vec2 pixel{0.0f};   // on the rectangle `margin` inside the screen's edge
    float angle = 0.0f;      // radians, 0 = pointing right, counter-clockwise as seen on screen
};

EdgeArrow ComputeEdgeArrow(const UiView& view, const glm::vec3& worldPoint, float marginPixels);

// An arrow at the screen's edge pointing towards a world point that is off screen (a monster out of
// sight). Draws nothing while the point is visible or no target is set. Put it on a screen canvas.
class OffscreenIndicator : public Graphic {
public:
    OffscreenIndicator() {
        raycastTarget = false;
        color = Color(1.0f, 0.25f, 0.2f, 0.9f);
    }

    float marginPixels = 60.0f;
    glm::vec2 arrowSize{56.0f, 44.0f};  // canvas units

    void SetTarget(const glm::vec3& world) {
        target_ = world;
        hasTarget_ = true;
    }
    void ClearTarget() { hasTarget_ = false; }
    bool HasTarget() const { return hasTarget_; }
    // Whether the arrow was drawn in the last batch.
    bool Showing() const { return showing_; }

    void Draw(UiDrawContext& context, const UiRect& rect) override;

private:
    glm::vec3 target_{0.0f};
    bool hasTarget_ = false;
    bool showing_ = false;
};

}  // namespace eh
