/*
 * Builds a world-space canvas under a pointer's node and copies the pointer's colour, icon and
 * closeness onto it. Attach adds the component and builds the widgets once; afterwards LateUpdate
 * repeats Refresh, so changes to the pointer show without any notification.
 */
#include "game/presentation/PointerView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiWidgets.h"
#include "game/world/Pointer.h"

namespace eh {

namespace {
// The canvas of 160 units is 1.28 world units wide at closeness 0 and 1.6 at closeness 1.
constexpr float kUnitsPerCanvasUnit = 0.008f;
}

PointerView* PointerView::Attach(Pointer& pointer, const ResourcesStorage* catalogue) {
    // A second call returns the first view and ignores the catalogue passed in.
    if (auto* existing = pointer.GetNode().GetComponent<PointerView>()) return existing;
    auto* view = pointer.GetNode().AddComponent<PointerView>();
    view->pointer = &pointer;
    view->catalogue = catalogue;
    // Build reads `pointer`, and Refresh dereferences the widgets Build makes, so this order
    // matters.
    view->Build();
    view->Refresh();
    return view;
}

void PointerView::Build() {
    Node* node = pointer->GetNode().CreateChild("PointerCanvas");
    node->SetLocalPosition({0.0f, 0.04f, 0.0f});
    // The quarter turn about x lays the upright canvas flat.
    node->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    canvas_ = node->AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    canvas_->size = {160.0f, 160.0f};
    canvas_->worldUnitsPerUnit = kUnitsPerCanvasUnit;
    canvas_->facing = CanvasFacing::Node;
    disc_ = MakeStretchedWidget(*node, "Disc")->AddComponent<Image>();
    disc_->shape = ImageShape::Circle;
    disc_->outline = 12.0f;
    disc_->raycastTarget = false;
    icon_ = ResourceIconWidget::Make(*node, "Icon", 80.0f);
    if (auto* rect = icon_.node->GetComponent<RectTransform>())
        rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
}

void PointerView::Refresh() {
    if (!pointer) return;
    disc_->color = pointer->placeColor;
    icon_.Apply(LookOfIcon(catalogue, pointer->icon));
    // Scaling from the constant, not from the current value, keeps the growth from adding up over
    // frames.
    canvas_->worldUnitsPerUnit = kUnitsPerCanvasUnit * (1.0f + 0.25f * pointer->closeness);
}

void PointerView::LateUpdate() {
    Refresh();
}

}  // namespace eh
