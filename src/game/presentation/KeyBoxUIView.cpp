/*
 * Draws the panel of a box that opens once its listed needs are met, by copying the panel's state
 * into widgets. Attach adds the view to the panel's node once and runs Build, which dresses the
 * panel's own container and button nodes and adds the status label. Refresh, run again on each
 * LateUpdate, asks the panel which item views are shown, lays out one line for each and resizes
 * the container and canvas to fit. Lines are created on demand and hidden rather than destroyed
 * when fewer are needed.
 */
#include "game/presentation/KeyBoxUIView.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/quests/KeyBoxResourceItemView.h"
#include "game/quests/KeyBoxUI.h"
#include "game/quests/KeyBoxUIButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr float kWidth = 340.0f;
constexpr float kStatusHeight = 64.0f;
constexpr float kLineHeight = 68.0f;
constexpr float kPadding = 14.0f;
constexpr float kButtonHeight = 84.0f;
constexpr float kButtonGap = 16.0f;
const Color kPanelColor{0.08f, 0.09f, 0.11f, 0.88f};
const Color kButtonColor{0.25f, 0.7f, 0.3f, 1.0f};
// A guard's icon: the night's red with a mark of its own.
const ResourceIconLook kGuardLook{Color{0.62f, 0.14f, 0.16f, 1.0f}, "怪"};

}  // namespace

// Safe to repeat: a second call returns the view already on the node, which keeps its first
// catalogue and ignores the one passed in.
KeyBoxUIView* KeyBoxUIView::Attach(KeyBoxUI& panel, const ResourcesStorage* catalogue) {
    if (auto* existing = panel.GetNode().GetComponent<KeyBoxUIView>()) return existing;
    auto* view = panel.GetNode().AddComponent<KeyBoxUIView>();
    // Must be set before Build, which reads the panel's node, container and button through it.
    view->panel = &panel;
    view->catalogue = catalogue;
    view->Build();
    view->Refresh();
    return view;
}

void KeyBoxUIView::Build() {
    Node& node = panel->GetNode();
    canvas_ = node.AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    canvas_->size = {kWidth, 400.0f};
    // The pivot sits at the middle of the bottom edge, so a taller canvas grows upward from the
    // node instead of sinking below it.
    canvas_->pivot = {0.5f, 0.0f};
    canvas_->worldUnitsPerUnit = kUnitsPerCanvasUnit;
    canvas_->facing = CanvasFacing::Billboard;
    canvas_->keepClear = CanvasKeepClear::Hide;
    container_ = panel->UIContainer;
    // Without a container no status label is made; Refresh stops on the same test, so it does not
    // touch the null label.
    if (!container_) return;
    PlaceWidget(*container_, {0.5f, 1.0f}, {0.0f, 0.0f}, {kWidth, 200.0f});
    if (auto* rect = container_->GetComponent<RectTransform>()) rect->pivot = {0.5f, 1.0f};
    AddPanelImage(*container_, kPanelColor, 22.0f)->raycastTarget = false;
    status_ = AddLabel(
        *MakeWidget(*container_, "Status", {0.5f, 1.0f}, {0.0f, -kPadding}, {kWidth, kStatusHeight}), 40.0f);
    if (auto* rect = status_->GetNode().GetComponent<RectTransform>()) rect->pivot = {0.5f, 1.0f};
    BuildButton();
}

// A panel without a button leaves buttonLabel_ null, which Refresh checks before setting the
// label.
void KeyBoxUIView::BuildButton() {
    if (!panel->UIButton) return;
    Node& button = panel->UIButton->GetNode();
    PlaceWidget(button, {0.5f, 0.0f}, {0.0f, 0.0f}, {kWidth * 0.7f, kButtonHeight});
    if (auto* rect = button.GetComponent<RectTransform>()) rect->pivot = {0.5f, 0.0f};
    AddPanelImage(button, kButtonColor, 20.0f);
    buttonLabel_ = AddLabel(*MakeStretchedWidget(button, "Label"), 42.0f);
}

// Creates all lines up to the index. The reference points into lines_, so it holds only until a
// later call makes the vector grow.
KeyBoxUIView::Line& KeyBoxUIView::LineAt(std::size_t index) {
    while (lines_.size() <= index) {
        Line line;
        line.node = MakeWidget(*container_, "Line" + std::to_string(lines_.size()), {0.5f, 1.0f},
                               {0.0f, 0.0f}, {kWidth - 2.0f * kPadding, kLineHeight});
        if (auto* rect = line.node->GetComponent<RectTransform>()) rect->pivot = {0.5f, 1.0f};
        line.icon = ResourceIconWidget::Make(*line.node, "Icon", kLineHeight - 10.0f);
        if (auto* rect = line.icon.node->GetComponent<RectTransform>()) {
            // Anchored to the line's left edge at half height; the x offset is 68 * 0.5 + 20 = 54.
            rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
            rect->anchoredPosition = {kLineHeight * 0.5f + 20.0f, 0.0f};
        }
        line.count =
            AddLabel(*MakeStretchedWidget(*line.node, "Count"), 38.0f, Colors::White, TextAlign::Center);
        lines_.push_back(line);
    }
    return lines_[index];
}

void KeyBoxUIView::Refresh() {
    if (!panel || !container_) return;
    SetText(*status_, panel->interactableText);
    status_->color = panel->interactableColor;
    // Filled into a member so that its storage can be reused from frame to frame.
    panel->ShownViews(shown_);
    const std::vector<const KeyBoxResourceItemView*>& shown = shown_;
    // True for an empty list as well, which is why the row count below tests for empty first.
    const bool digits = std::all_of(shown.begin(), shown.end(), [](const KeyBoxResourceItemView* v) {
        return v->mode == KeyBoxResourceItemView::Mode::Text;
    });
    // A code reads as one row of digits; other lines stack one under another.
    const std::size_t rows = shown.empty() ? 0 : (digits ? 1 : shown.size());
    // Runs over the longer of the two lists: surplus old lines get hidden and LineAt makes the
    // lacking ones. Growth stops at shown.size(), so the moving bound still ends the loop.
    for (std::size_t i = 0; i < std::max(lines_.size(), shown.size()); ++i) {
        Line& line = LineAt(i);
        const bool used = i < shown.size();
        // Switches the node just when its state differs, since this runs every frame.
        if (line.node->ActiveSelf() != used) line.node->SetActive(used);
        if (!used) continue;
        const KeyBoxResourceItemView& item = *shown[i];
        auto* rect = line.node->GetComponent<RectTransform>();
        const float top = -kPadding - kStatusHeight;
        if (digits) {
            // The row's 312 units are shared equally. Four digits get cells of 78, centred at
            // -117, -39, 39 and 117. The size is not zero here, as unused lines have already been
            // skipped.
            const float cell = (kWidth - 2.0f * kPadding) / static_cast<float>(shown.size());
            rect->sizeDelta = {cell, kLineHeight};
            rect->anchoredPosition = {
                -0.5f * (kWidth - 2.0f * kPadding) + cell * (static_cast<float>(i) + 0.5f), top};
        } else {
            rect->sizeDelta = {kWidth - 2.0f * kPadding, kLineHeight};
            // Lines go down from the status text: the first at -78, the second at -146.
            rect->anchoredPosition = {0.0f, top - static_cast<float>(i) * kLineHeight};
        }
        const bool withIcon = item.mode != KeyBoxResourceItemView::Mode::Text;
        if (line.icon.node->ActiveSelf() != withIcon) line.icon.node->SetActive(withIcon);
        // A price looks its icon up by name in the catalogue, while kills share one fixed look; a
        // digit has its icon hidden above.
        if (item.mode == KeyBoxResourceItemView::Mode::Price) line.icon.ShowIcon(catalogue, item.icon);
        if (item.mode == KeyBoxResourceItemView::Mode::Kills) line.icon.Apply(kGuardLook);
        SetText(*line.count, item.text);
        line.count->color = item.color;
        line.count->fontSize = digits ? 56.0f : 38.0f;
    }
    // Three stacked lines give 28 + 64 + 204 = 296, and a code of any length 28 + 64 + 68 = 160.
    const float height = 2.0f * kPadding + kStatusHeight + static_cast<float>(rows) * kLineHeight;
    if (auto* rect = container_->GetComponent<RectTransform>()) rect->sizeDelta = {kWidth, height};
    // The container hangs from the canvas top and the button stands on its bottom, so this extra
    // height becomes the gap of 16 between them. With three lines the canvas is 396 high.
    canvas_->size = {kWidth, height + kButtonHeight + kButtonGap};
    if (auto* rect = container_->GetComponent<RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
    if (buttonLabel_ && panel->UIButton) SetText(*buttonLabel_, panel->UIButton->labelText);
}

void KeyBoxUIView::LateUpdate() {
    Refresh();
}

}  // namespace eh
