/*
 * Builds a small world canvas on the fence's status bar and keeps it in step with the fence.
 * Attach creates the widgets once. After that, each LateUpdate with the bar's scale container
 * active runs Refresh, which reads the gates and shows either the price rows or the progress
 * slider. Rows are created up front and only switched on or off. The price and the slider share
 * the space under the title, so each path must hide what the other one showed.
 */
#include "game/presentation/FenceBarView.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameStorage.h"
#include "game/defence/Fence.h"
#include "game/defence/MainGates.h"
#include "game/defence/StatusBarFence.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr float kWidth = 260.0f;
constexpr float kTitleHeight = 56.0f;
constexpr float kLineHeight = 56.0f;
constexpr Color kPayable{0.30f, 0.72f, 0.30f, 0.95f};
constexpr Color kShort{0.10f, 0.11f, 0.13f, 0.9f};

}  // namespace

// A bar carries one view at most: a second call returns the first view untouched and ignores the
// catalogue passed with it. The bar pointer is set before Build, which reads it to choose the
// parent node.
FenceBarView* FenceBarView::Attach(StatusBarFence& bar, const ResourcesStorage* catalogue) {
    if (auto* existing = bar.GetNode().GetComponent<FenceBarView>()) return existing;
    auto* view = bar.GetNode().AddComponent<FenceBarView>();
    view->bar = &bar;
    view->catalogue = catalogue;
    view->Build();
    return view;
}

void FenceBarView::Build() {
    Node& parent = bar->scaleContainer ? *bar->scaleContainer : bar->GetNode();
    Node* node = parent.CreateChild("RepairPanel");
    node->SetLocalPosition({0.0f, 1.2f, 0.0f});
    canvas_ = node->AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    canvas_->size = {kWidth, kTitleHeight + kLineHeight};
    canvas_->pivot = {0.5f, 0.0f};
    canvas_->worldUnitsPerUnit = 0.004f;  // times the sign's own growth
    canvas_->facing = CanvasFacing::Billboard;
    canvas_->keepClear = CanvasKeepClear::Hide;
    background_ = AddPanelImage(*node, kShort, 18.0f);
    background_->raycastTarget = false;
    title_ = AddLabel(*MakeWidget(*node, "Title", {0.5f, 1.0f}, {0.0f, 0.0f}, {kWidth, kTitleHeight}), 38.0f,
                      Color(1.0f, 0.85f, 0.3f, 1.0f));
    SetText(*title_, "修理");
    for (int i = 0; i < kMostLines; ++i) {
        // Offsets run down from the top edge past the title: row 0 sits at -56, row 1 at -112, row
        // 3 at -224. Rows start hidden until Refresh needs them.
        Node* row = MakeWidget(*node, "Line", {0.5f, 1.0f}, {0.0f, -kTitleHeight - i * kLineHeight},
                               {kWidth - 20.0f, kLineHeight});
        Line line;
        line.icon = ResourceIconWidget::Make(*row, "Icon", kLineHeight - 8.0f);
        line.count =
            AddLabel(*MakeWidget(*row, "Count", {1.0f, 0.5f}, {0.0f, 0.0f}, {kWidth - 90.0f, kLineHeight}),
                     40.0f, Colors::White, TextAlign::Left);
        row->SetActive(false);
        lines_.push_back(line);
    }
    Node* progress = MakeWidget(*node, "RepairProgress", {0.5f, 1.0f}, {0.0f, -kTitleHeight - 8.0f},
                                {kWidth - 40.0f, kLineHeight - 16.0f});
    slider_ = progress->AddComponent<Slider>();
    slider_->cornerRadius = 12.0f;
    slider_->padding = 4.0f;
    slider_->fillColor = Color(1.0f, 0.85f, 0.3f, 1.0f);
    progress->SetActive(false);
}

// While a payment runs the sign shows its slider instead of a price: the wall is mended already.
void FenceBarView::ShowProgress() {
    // A Line keeps no pointer to its row, so the row is reached as the icon node's parent; hiding
    // it hides the icon and the amount together.
    for (Line& line : lines_)
        if (line.icon.node->Parent()->ActiveSelf()) line.icon.node->Parent()->SetActive(false);
    if (!slider_->GetNode().ActiveSelf()) slider_->GetNode().SetActive(true);
    slider_->SetValue(bar->SliderValue());
    // Progress takes the height of a single row, 56 + 56 = 112, however many price rows were
    // showing before.
    canvas_->size.y = kTitleHeight + kLineHeight;
    background_->color = kShort;
}

// The amounts the sign asks for now: each item of the level's repair entry times the broken
// sections, at least once.
void FenceBarView::Refresh() {
    const Fence* fence = bar ? bar->fence : nullptr;
    const MainGates* gates = fence ? fence->gates : nullptr;
    // Without a fence, gates or storage the sign keeps whatever it showed last.
    if (!gates || !bar->gameStorageSO) return;
    if (bar->ProgressShown()) {
        ShowProgress();
        return;
    }
    if (slider_->GetNode().ActiveSelf()) slider_->GetNode().SetActive(false);
    const int broken = gates->GetDestructedCount();
    const BuildResources& cost =
        bar->gameStorageSO->GameParameters().BuildBalances.GetRepairWallResources(gates->BuildLevel);
    int shown = 0;
    for (const InventoryItem& item : cost.inventoryItems) {
        // Items past the fourth are not shown, and the test also keeps the index inside lines_,
        // which holds exactly kMostLines rows.
        if (shown >= kMostLines) break;
        Line& line = lines_[shown++];
        line.icon.node->Parent()->SetActive(true);
        line.icon.Apply(LookOf(catalogue, item.ResourceType));
        // An item count of 5 with 3 broken sections reads 15. With none broken the product is 0
        // and the floor makes it read 1, not 5.
        SetText(*line.count, std::to_string(std::max(1, item.Count * broken)));
    }
    for (int i = shown; i < kMostLines; ++i)
        if (lines_[i].icon.node->Parent()->ActiveSelf()) lines_[i].icon.node->Parent()->SetActive(false);
    // The panel keeps room for one row even when the cost has no items: 0 or 1 row gives 112, 3
    // rows give 224.
    canvas_->size.y = kTitleHeight + static_cast<float>(std::max(shown, 1)) * kLineHeight;
    background_->color = bar->CanUpgrade() ? kPayable : kShort;
}

void FenceBarView::LateUpdate() {
    if (bar && bar->scaleContainer && bar->scaleContainer->ActiveInHierarchy()) Refresh();
}

}  // namespace eh
