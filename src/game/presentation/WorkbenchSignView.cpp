/*
 * Builds a floating canvas as a child of the workbench sign's node and copies the
 * NeedsMaterialViewer's state into it on each LateUpdate. Attach sets the sources before Build
 * reads them, and refreshes last, when the widgets exist.
 */
#include "game/presentation/WorkbenchSignView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/ui/UiWidgets.h"

namespace eh {

WorkbenchSignView* WorkbenchSignView::Attach(NeedsMaterialViewer& sign, const ResourcesStorage* catalogue) {
    if (auto* existing = sign.GetNode().GetComponent<WorkbenchSignView>()) return existing;
    auto* view = sign.GetNode().AddComponent<WorkbenchSignView>();
    view->sign = &sign;
    view->catalogue = catalogue;
    view->Build();
    view->Refresh();
    return view;
}

void WorkbenchSignView::Build() {
    Node* node = sign->GetNode().CreateChild("SignCanvas");
    // The offset is in world axes, so a turned workbench still has its sign on the camera's side.
    // It is read once; changing height or towardCamera after Attach moves nothing.
    node->SetPosition(sign->GetNode().Position() + glm::vec3(0.0f, height, towardCamera));
    canvas_ = node->AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    canvas_->size = {260.0f, 150.0f};
    // The pivot on the lower edge makes the sign grow upward from that point, 150 * 0.008 = 1.2
    // world units.
    canvas_->pivot = {0.5f, 0.0f};
    canvas_->worldUnitsPerUnit = 0.008f;
    canvas_->facing = CanvasFacing::Billboard;
    canvas_->keepClear = CanvasKeepClear::Hide;  // not drawn under the HUD's boxes
    AddPanelImage(*node, Color(0.08f, 0.09f, 0.11f, 0.85f), 20.0f)->raycastTarget = false;

    Node* row = MakeWidget(*node, "Row", {0.5f, 1.0f}, {0.0f, -10.0f}, {230.0f, 64.0f});
    icon_ = ResourceIconWidget::Make(*row, "Icon", 60.0f);
    count_ = AddLabel(*MakeWidget(*row, "Count", {1.0f, 0.5f}, {0.0f, 0.0f}, {160.0f, 64.0f}), 40.0f,
                      Colors::White, TextAlign::Left);

    // Text and bar are children of this node, so Refresh hides both by switching it off.
    timer_ = MakeWidget(*node, "Timer", {0.5f, 0.0f}, {0.0f, 12.0f}, {230.0f, 64.0f});
    timerText_ = AddLabel(*MakeWidget(*timer_, "Text", {0.5f, 1.0f}, {0.0f, 0.0f}, {230.0f, 36.0f}), 30.0f);
    timerBar_ =
        MakeWidget(*timer_, "Bar", {0.5f, 0.0f}, {0.0f, 0.0f}, {220.0f, 16.0f})->AddComponent<Slider>();
    timerBar_->cornerRadius = 8.0f;
    timerBar_->fillColor = Color(1.0f, 0.7f, 0.25f, 1.0f);
}

void WorkbenchSignView::Refresh() {
    if (!sign) return;
    icon_.Apply(LookOfIcon(catalogue, sign->iconImage));
    SetText(*count_, sign->countText);
    if (timer_->ActiveSelf() != sign->craftingDelayShown) timer_->SetActive(sign->craftingDelayShown);
    SetText(*timerText_, sign->craftingDelayText);
    // The maximum goes first, so that the value is set against the range it belongs to.
    timerBar_->maxValue = sign->timerSliderMax;
    timerBar_->SetValue(sign->timerSliderValue);
}

void WorkbenchSignView::LateUpdate() {
    Refresh();
}

}  // namespace eh
