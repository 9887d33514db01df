/*
 * Keeps enabled canvases in the live list and computes a screen canvas's pixels per unit.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

namespace eh {

Canvas::~Canvas() {
    LiveList<Canvas>::Remove(this);
}

void Canvas::OnEnable() {
    LiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    LiveList<Canvas>::Remove(this);
}

float Canvas::ScreenScale(glm::vec2 viewport) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // Blending logarithms gives a geometric mean: ratios 2 and 1 at match 0.5 yield about 1.41.
    const float byWidth = std::log2(viewport.x / referenceResolution.x);
    const float byHeight = std::log2(viewport.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

}  // namespace eh
