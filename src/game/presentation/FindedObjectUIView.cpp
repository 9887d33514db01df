/*
 * Builds the found-object pop-up and copies its state to the screen. Create puts the logic
 * component and this view on one node and hands back the logic component. From then on the view
 * polls it in LateUpdate, so data flows one way, from popUp into the widgets.
 */
#include "game/presentation/FindedObjectUIView.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/quests/FindedObjectUI.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
constexpr float kWidth = 560.0f;
constexpr float kHeight = 150.0f;
constexpr float kIconSize = 110.0f;
}  // namespace

FindedObjectUI* FindedObjectUIView::Create(Scene& scene, Node* parent, const ResourcesStorage* catalogue) {
    Node* node = scene.CreateNode("FindedObjectUI", parent);
    auto* canvas = node->AddComponent<Canvas>();
    canvas->space = CanvasSpace::Screen;
    canvas->sortOrder = 50;  // over the game's panels
    auto* popUp = node->AddComponent<FindedObjectUI>();
    Node* container = MakeWidget(*node, "Container", {0.5f, 0.7f}, {0.0f, 0.0f}, {kWidth, kHeight});
    AddPanelImage(*container, Color{0.08f, 0.09f, 0.11f, 0.9f}, 28.0f)->raycastTarget = false;
    popUp->container = container;
    auto* view = node->AddComponent<FindedObjectUIView>();
    view->popUp = popUp;
    view->catalogue = catalogue;
    view->icon_ = ResourceIconWidget::Make(*container, "Icon", kIconSize);
    if (auto* rect = view->icon_.node->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
        // The icon's anchor moves to the container's left edge, so its centre lies half its width
        // plus a 20 unit margin inside: 55 + 20 = 75.
        rect->anchoredPosition = {kIconSize * 0.5f + 20.0f, 0.0f};
    }
    view->name_ =
        AddLabel(*MakeWidget(*container, "Name", {0.5f, 0.5f}, {90.0f, 24.0f}, {kWidth - 200.0f, 60.0f}),
                 44.0f, Colors::White, TextAlign::Left);
    view->count_ =
        AddLabel(*MakeWidget(*container, "Count", {0.5f, 0.5f}, {90.0f, -36.0f}, {kWidth - 200.0f, 50.0f}),
                 40.0f, Colors::White, TextAlign::Left);
    // Only the container is hidden. The node with the two components stays active, so the view can
    // go on polling popUp.
    container->SetActive(false);
    return popUp;
}

void FindedObjectUIView::LateUpdate() {
    if (!popUp || !popUp->Showing()) return;
    // The icon is looked up again only when the type changes, while the texts are written on each
    // showing frame. shownType_ starts as None, so the first real type counts as a change.
    if (popUp->resourceIcon != shownType_) {
        shownType_ = popUp->resourceIcon;
        icon_.Apply(LookOf(catalogue, shownType_));
    }
    SetText(*name_, popUp->resourceText);
    SetText(*count_, popUp->countText);
}

}  // namespace eh
