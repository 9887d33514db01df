/*
 * Builds a world-space panel on a status bar and keeps its resource rows in step with that bar.
 * Attach creates the component and runs Build once, which makes the canvas and background that
 * Refresh writes to. From then on LateUpdate calls Refresh, which adds rows for new items, stacks
 * the visible ones, redraws those whose revision changed and fits the canvas around them.
 */
#include "game/presentation/ZonePanelView.h"
#include "game/core/DependencyContainer.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/contracts/ItemResource.h"
#include "game/contracts/StatusBar.h"
#include "game/contracts/StatusBarZone.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr float kWidth = 300.0f;
constexpr float kLineHeight = 64.0f;
constexpr float kPadding = 12.0f;

}  // namespace

ZonePanelView* ZonePanelView::Attach(StatusBar& bar, const ResourcesStorage* catalogue) {
    // A second call for the same bar returns the first view and leaves its catalogue as it was.
    if (auto* existing = bar.GetNode().GetComponent<ZonePanelView>()) return existing;
    auto* view = bar.GetNode().AddComponent<ZonePanelView>();
    view->bar = &bar;
    view->catalogue = catalogue;
    view->Build();
    view->Refresh();
    return view;
}

void ZonePanelView::Build() {
    // The lines live under the bar's resource container, so that is where the canvas goes.
    Node& node = bar->resourceContainer ? *bar->resourceContainer : bar->GetNode();
    canvas_ = node.AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    canvas_->size = {kWidth, kLineHeight + 2.0f * kPadding};
    canvas_->pivot = {0.5f, 0.0f};
    canvas_->worldUnitsPerUnit = kUnitsPerCanvasUnit;
    rising_ = dynamic_cast<StatusBarZone*>(bar) != nullptr;
    canvas_->facing = rising_ ? CanvasFacing::Node : CanvasFacing::Billboard;
    canvas_->keepClear = CanvasKeepClear::Hide;  // not drawn under the HUD's boxes
    background_ = AddPanelImage(node, Color(0.08f, 0.09f, 0.11f, 0.85f), 20.0f);
    background_->raycastTarget = false;
    AddMissingLines();
}

void ZonePanelView::AddMissingLines() {
    // Rows pair with itemResources by index, so that list may only grow at its end. With 2 rows
    // and 3 items, only index 2 is built.
    for (std::size_t i = lines_.size(); i < bar->itemResources.size(); ++i) {
        ItemResource* item = bar->itemResources[i];
        Node& node = item->GetNode();
        PlaceWidget(node, {0.5f, 1.0f}, {0.0f, 0.0f}, {kWidth - 2.0f * kPadding, kLineHeight});
        Line line;
        line.item = item;
        line.rect = node.GetComponent<RectTransform>();
        line.icon = ResourceIconWidget::Make(node, "Icon", kLineHeight - 8.0f);
        line.count =
            AddLabel(*MakeWidget(node, "Count", {1.0f, 0.5f}, {0.0f, 0.0f}, {kWidth - 100.0f, kLineHeight}),
                     item->countFontSize, Colors::White, TextAlign::Left);
        lines_.push_back(line);
    }
}

void ZonePanelView::UpdateCloseness() {
    Node* hero = bar && bar->dependencyContainerSO ? bar->dependencyContainerSO->Hero().HeroNode() : nullptr;
    if (!hero) return;
    const float distance = glm::distance(hero->Position(), bar->GetNode().Position());
    // Between the two distances both differences are negative: at 1.3 this is (1.3 - 1.5) / (1.1 -
    // 1.5) = 0.5. The distances must differ, as their difference is the divisor.
    closeness_ = std::clamp((distance - farDistance) / (nearDistance - farDistance), 0.0f, 1.0f);
}

void ZonePanelView::Refresh() {
    if (!bar) return;
    AddMissingLines();
    int row = 0;
    for (Line& line : lines_) {
        // A hidden item takes no row, and its revision is left alone so that changes made
        // meanwhile are drawn once it shows again.
        if (!line.item->GetNode().ActiveSelf()) continue;
        // Set on each refresh, even for an unchanged item, because a row above may have come or
        // gone.
        if (line.rect) line.rect->anchoredPosition.y = -kPadding - static_cast<float>(row) * kLineHeight;
        ++row;
        if (line.shownRevision == line.item->Revision()) continue;
        line.shownRevision = line.item->Revision();
        line.icon.ShowIcon(catalogue, line.item->resourceImage);
        SetText(*line.count, line.item->countText);
    }
    // Room for one row is kept even when none shows: zero or one row gives 88, two give 152.
    canvas_->size.y = static_cast<float>(std::max(row, 1)) * kLineHeight + 2.0f * kPadding;
    if (background_->enabled() != (row > 0)) background_->SetEnabled(row > 0);
    UpdateCloseness();
    // A zone's own bar lays the panel out by itself; other bars swell here.
    if (!rising_)
        canvas_->worldUnitsPerUnit =
            kUnitsPerCanvasUnit * (startScaleOffset + (endScaleOffset - startScaleOffset) * closeness_);
}

void ZonePanelView::LateUpdate() {
    Refresh();
}

}  // namespace eh
