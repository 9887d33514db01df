/*
 * Works out a widget's rectangle and its matrix to the parent from anchors, pivot, offsets and the
 * node's scale and rotation. The local rectangle is laid out around the pivot at the origin, and
 * the matrix carries that origin to the pivot's place in the parent, so turning and scaling leave
 * the pivot fixed.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/runtime/Node.h"

namespace eh {

namespace {

// Rotation of the node about its z axis, in radians (UI widgets turn only in their plane).
float PlaneAngle(const glm::quat& rotation) {
    if (rotation.w >= 1.0f) return 0.0f;  // the common case: not turned
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

}  // namespace

void RectTransform::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // Both anchors span the parent, so this is what is taken off: a parent 200 wide and inset 10
    // leave 180.
    sizeDelta = glm::vec2(-2.0f * inset);
    anchoredPosition = glm::vec2(0.0f);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // Sharing one value pins like to like: anchor (1, 1) puts the widget's maximum corner at the
    // parent's, offset by position.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UiRect RectTransform::LocalRect(const UiRect& parentRect) const {
    const glm::vec2 size = (anchorMax - anchorMin) * parentRect.size + sizeDelta;
    return UiRect{-pivot * size, size};
}

glm::mat3 RectTransform::LocalToParent(const UiRect& parentRect) const {
    const glm::vec2 anchorSpanMin = parentRect.min + anchorMin * parentRect.size;
    const glm::vec2 pivotInParent =
        anchorSpanMin + (anchorMax - anchorMin) * parentRect.size * pivot + anchoredPosition;
    glm::vec2 scale(1.0f);
    float angle = 0.0f;
    if (const Node* n = node()) {
        scale = glm::vec2(n->LocalScale());
        angle = PlaneAngle(n->LocalRotation());
    }
    const float c = angle == 0.0f ? 1.0f : std::cos(angle);
    const float s = angle == 0.0f ? 0.0f : std::sin(angle);
    // Columns: x axis, y axis, translation.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                     glm::vec3(pivotInParent, 1.0f));
}

}  // namespace eh
