/*
 * Shows a portal bar's two texts on a world-space canvas, one line for the destination and one for
 * what is still needed. Attach creates the canvas and labels once, and LateUpdate polls the bar
 * through Refresh. Refresh remembers the texts last shown and touches the canvas just when one of
 * them differs, resizing it to the lines in use.
 */
#include "game/presentation/PortalPanelView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/contracts/StatusBarZone.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr float kWidth = 440.0f;
// In canvas units: two lines and the padding make 2 * 64 + 2 * 12 = 152, or 0.912 world units at
// 0.006 each.
constexpr float kLineHeight = 64.0f;
constexpr float kPadding = 12.0f;

}  // namespace

PortalPanelView* PortalPanelView::Attach(StatusBarPortal& bar) {
    // Attaching again returns the existing view instead of adding a second canvas.
    if (auto* existing = bar.GetNode().GetComponent<PortalPanelView>()) return existing;
    auto* view = bar.GetNode().AddComponent<PortalPanelView>();
    view->bar = &bar;
    view->Build();
    view->Refresh();
    return view;
}

void PortalPanelView::Build() {
    // The panel goes on the bar's container when there is one, so that it moves with it; otherwise
    // the bar's own node carries it.
    Node& node = bar->resourceContainer ? *bar->resourceContainer : bar->GetNode();
    canvas_ = node.AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    canvas_->size = {kWidth, 2.0f * kLineHeight + 2.0f * kPadding};
    // Pivoting at the bottom edge lets the panel lose height from the top when the second line
    // goes.
    canvas_->pivot = {0.5f, 0.0f};
    canvas_->worldUnitsPerUnit = kUnitsPerCanvasUnit;
    canvas_->facing = CanvasFacing::Node;  // the bar lays the panel back and raises it itself
    canvas_->keepClear = CanvasKeepClear::Hide;
    Image* background = AddPanelImage(node, Color(0.08f, 0.12f, 0.2f, 0.85f), 20.0f);
    background->raycastTarget = false;
    // Both labels hang from the top edge, centred 44 and 108 units below it, so the first line
    // keeps its padding when the canvas shrinks.
    leadsTo_ = AddLabel(*MakeWidget(node, "LeadsTo", {0.5f, 1.0f}, {0.0f, -kPadding - kLineHeight * 0.5f},
                                    {kWidth - 2.0f * kPadding, kLineHeight}),
                        48.0f, Color(0.75f, 0.9f, 1.0f, 1.0f));
    needs_ = AddLabel(*MakeWidget(node, "Needs", {0.5f, 1.0f}, {0.0f, -kPadding - kLineHeight * 1.5f},
                                  {kWidth - 2.0f * kPadding, kLineHeight}),
                      32.0f, Color(1.0f, 0.55f, 0.45f, 1.0f));
}

// The texts change when the portal opens; the canvas is rewritten only then.
void PortalPanelView::Refresh() {
    if (!bar || !leadsTo_ || !needs_) return;
    // The flag forces the first pass through. Without it, two empty texts would equal the empty
    // remembered ones and the panel would keep its two-line height.
    if (shown_ && shownLeadsTo_ == bar->leadsTo && shownNeeds_ == bar->needs) return;
    shown_ = true;
    shownLeadsTo_ = bar->leadsTo;
    shownNeeds_ = bar->needs;
    SetText(*leadsTo_, shownLeadsTo_);
    SetText(*needs_, shownNeeds_);
    needs_->GetNode().SetActive(!shownNeeds_.empty());
    const int lines = shownNeeds_.empty() ? 1 : 2;
    // One line gives 64 + 24 = 88 units, two give 152.
    canvas_->size.y = static_cast<float>(lines) * kLineHeight + 2.0f * kPadding;
}

void PortalPanelView::LateUpdate() {
    Refresh();
}

}  // namespace eh
