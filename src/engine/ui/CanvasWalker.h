#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKind.h"
#include "engine/ui/UiRect.h"

namespace eh {

// Where one widget node sits: the map from its own space to canvas space, and its rectangle in its
// own space.
struct WidgetPlacement {
    glm::mat3 toCanvas{1.0f};
    UiRect rect;
};

// Visits the active nodes under a canvas node in drawing order (parents before children, children in
// order), with their placement. A node without a RectTransform shares its parent's placement.
// `visit(Node&, const WidgetPlacement&)` returns false to skip the node's children.
template <class Visitor>
void WalkWidgets(const Node& node, const WidgetPlacement& placement, Visitor& visit) {
    for (const auto& owned : node.Children()) {
        Node& child = *owned;
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        WidgetPlacement childPlacement = placement;
        if (const RectTransform* rt = FindRectTransform(child)) {
            childPlacement.toCanvas = placement.toCanvas * rt->LocalToParent(placement.rect);
            childPlacement.rect = rt->LocalRect(placement.rect);
        }
        if (visit(child, childPlacement)) WalkWidgets(child, childPlacement, visit);
    }
}

}  // namespace eh
