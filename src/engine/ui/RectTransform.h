#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/ui/UiRect.h"

namespace eh {

// Where a widget sits in its parent's rectangle: anchors (fractions of the parent's rectangle; equal
// anchors pin a point, different anchors stretch), a pivot (fraction of the widget's own rectangle
// that anchoredPosition places and that scale and rotation turn around), the size added to the
// anchored span, and an offset. The node's local scale (x, y) and rotation about z apply around the
// pivot, so scale tweens on the node work on widgets. Units are canvas units, y up.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // Fills the parent's rectangle, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);
    // Pins to one point of the parent (anchor), with the same point of itself as pivot.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    // The widget's rectangle in its own space (origin at the pivot), given the parent's rectangle.
    UiRect LocalRect(const UiRect& parentRect) const;
    // Maps the widget's own space into its parent's space.
    glm::mat3 LocalToParent(const UiRect& parentRect) const;
};

}  // namespace eh
