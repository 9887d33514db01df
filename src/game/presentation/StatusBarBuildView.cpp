/*
 * Builds the widgets of a building's upgrade panel and ground marker once, then copies the state
 * of StatusBarBuild into them on each LateUpdate. Data flows one way, from the bar to the widgets,
 * except that building also hands the bar a callback through which it fills the reward list.
 * Attach is the entry point: it sets the sources, builds the panel, then the marker, and
 * refreshes. Optional parts leave their widget pointers null, and the refresh methods test those
 * before use. Price lines may be added to the bar later; the refresh finds and builds them.
 */
#include "game/presentation/StatusBarBuildView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/buildings/ItemResourceBuild.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/UpgradeTriggerPointBuild.h"
#include "game/contracts/RewardContainer.h"
#include "game/presentation/RewardIcons.h"
#include "game/ui/StatusBarReward.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

// In canvas units. At kUnitsPerCanvasUnit (0.0075) the panel is 3.3 by 2.85 world units before the
// screen height limits apply.
constexpr glm::vec2 kPanelSize{440.0f, 380.0f};
constexpr Color kPanelColor{0.08f, 0.09f, 0.11f, 1.0f};  // opaque: nothing shows through it
constexpr Color kCanBuild{0.30f, 0.72f, 0.30f, 1.0f};
constexpr Color kCanNotBuild{0.42f, 0.42f, 0.44f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kLineHeight = 40.0f;
// Height of the first visible price line; each further one sits kLineHeight lower, so the rows are
// at -150, -190, -230 and so on.
constexpr float kLinesTop = -150.0f;
// The panel's height on screen, in fractions of the screen's shorter side.
constexpr float kMinScreenHeight = 0.34f;
constexpr float kMaxScreenHeight = 0.55f;

// Falls back to the bar's own node, so the result is not null and BuildPanel can dereference it
// directly.
Node* CanvasNodeOf(StatusBarBuild& bar) {
    return bar.scaleContainer ? bar.scaleContainer : &bar.GetNode();
}

}  // namespace

// The order matters: the build steps read bar, catalogue and properties, BuildMarker compares its
// zone with the panel canvas made by BuildPanel, and Refresh dereferences the panel's texts
// without testing them. For a bar that already has a view, the catalogue and properties passed in
// are ignored.
StatusBarBuildView* StatusBarBuildView::Attach(StatusBarBuild& bar, const ResourcesStorage* catalogue,
                                               const PlayerProperties* properties) {
    if (auto* existing = bar.GetNode().GetComponent<StatusBarBuildView>()) return existing;
    auto* view = bar.GetNode().AddComponent<StatusBarBuildView>();
    view->bar = &bar;
    view->catalogue = catalogue;
    view->properties = properties;
    view->BuildPanel();
    view->BuildMarker();
    view->Refresh();
    return view;
}

void StatusBarBuildView::BuildPanel() {
    Node& canvasNode = *CanvasNodeOf(*bar);
    panelCanvas_ = canvasNode.AddComponent<Canvas>();
    panelCanvas_->space = CanvasSpace::World;
    panelCanvas_->size = kPanelSize;
    // A negative pivot lies below the canvas, so the panel's lower edge floats above the node:
    // 0.45 * 380 = 171 canvas units, about 1.28 world units.
    panelCanvas_->pivot = {0.5f, -0.45f};  // stands above its ground marker
    panelCanvas_->worldUnitsPerUnit = kUnitsPerCanvasUnit;
    panelCanvas_->facing = CanvasFacing::Billboard;
    // Readable on any screen and never under the HUD's boxes, which it moves away from.
    panelCanvas_->keepClear = CanvasKeepClear::Move;
    // On a screen whose shorter side is 1080 pixels, these two limits hold the panel between about
    // 367 and 594 pixels high.
    panelCanvas_->minScreenHeight = kMinScreenHeight;
    panelCanvas_->maxScreenHeight = kMaxScreenHeight;
    background_ = AddPanelImage(canvasNode, kPanelColor, 28.0f);

    name_ =
        AddLabel(*MakeWidget(canvasNode, "BuildName", {0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 52.0f}), 40.0f);
    level_ = AddLabel(*MakeWidget(canvasNode, "Level", {0.5f, 1.0f}, {0.0f, -60.0f}, {400.0f, 36.0f}), 28.0f,
                      kGold);

    BuildRewardBoxes();
    BuildRewardList(canvasNode);
    if (bar->canvasContainer) bar->canvasContainer->AddComponent<RectTransform>()->Stretch();
    // The container may be the canvas node itself, or the same node as canvasContainer, which was
    // given its RectTransform just above; neither must get a second one.
    if (bar->resourceContainer && bar->resourceContainer != &canvasNode)
        if (!bar->resourceContainer->GetComponent<RectTransform>())
            bar->resourceContainer->AddComponent<RectTransform>()->Stretch();
    toolTip_ = AddLabel(*MakeWidget(canvasNode, "ToolTip", {0.5f, 0.0f}, {0.0f, 112.0f}, {420.0f, 34.0f}),
                        26.0f, Color(1.0f, 0.55f, 0.45f, 1.0f));
    BuildButtons(canvasNode);
    // Builds the lines for the items known now; RefreshLines calls this again for items added
    // later.
    AddMissingLines();
}

// What the next level brings (the main building's walls and towers, a storage's capacity): an icon
// and "prefix +value" side by side below the level.
void StatusBarBuildView::BuildRewardBoxes() {
    const RewardContainer* rewards[] = {bar->FirstRewardContainer, bar->SecondRewardContainer};
    // The slot follows the index, not the number of boxes: with no first container, the second
    // still stands on the right.
    for (int i = 0; i < 2; ++i) {
        if (!rewards[i]) continue;
        Node& node = rewards[i]->GetNode();
        PlaceWidget(node, {0.5f, 1.0f}, {i == 0 ? -105.0f : 105.0f, -100.0f}, {200.0f, 40.0f});
        RewardBox box;
        box.reward = rewards[i];
        box.icon = ResourceIconWidget::Make(node, "Icon", 36.0f);
        box.label = AddLabel(*MakeWidget(node, "Label", {1.0f, 0.5f}, {0.0f, 0.0f}, {158.0f, 40.0f}), 26.0f,
                             Colors::White, TextAlign::Left);
        rewardBoxes_.push_back(box);
    }
}

// The properties the next level improves, row by row, in a column beside the panel; shown only for
// the bars that are given rows.
void StatusBarBuildView::BuildRewardList(Node& canvasNode) {
    Node* node = MakeWidget(canvasNode, "RewardList", {1.0f, 1.0f}, {230.0f, -10.0f}, {220.0f, 160.0f});
    node->GetComponent<RectTransform>()->pivot.y = 1.0f;  // grows downward with its rows
    AddPanelImage(*node, Color(0.08f, 0.09f, 0.11f, 0.9f), 20.0f)->raycastTarget = false;
    rewardList_ = node->AddComponent<StatusBarReward>();
    rewardList_->playerStorageSO = bar->playerStorageSO;
    rewardList_->rowWidth = 200.0f;
    rewardList_->contentContainer =
        MakeWidget(*node, "Content", {0.5f, 1.0f}, {0.0f, -10.0f}, {200.0f, 100.0f});
    rewardList_->equipContainer = MakeWidget(*node, "Equip", {0.0f, 0.0f}, {30.0f, 30.0f}, {200.0f, 40.0f});
    // Local copies let the lambda do without this. The list therefore keeps the catalogue and
    // properties from the time of building, while the reward boxes read the view's fields at each
    // refresh.
    const ResourcesStorage* icons = catalogue;
    const PlayerProperties* looks = properties;
    rewardList_->iconLook = [icons, looks](const std::string& icon) {
        return LookOfRewardIcon(icons, looks, icon);
    };
    // Hidden from the start, so a bar that never calls barReward shows no empty column.
    node->SetActive(false);
    StatusBarReward* list = rewardList_;
    // The bar holds a raw pointer to the list through this callback, so the list must live for as
    // long as the bar may call it.
    bar->barReward = [list](const std::vector<BuildRewardProperty>& rows,
                            const std::vector<EquipType>& equip) { list->Config(rows, equip); };
}

void StatusBarBuildView::RefreshRewardBoxes() {
    for (RewardBox& box : rewardBoxes_) {
        // A box the scene gave no icon shows only its text.
        const bool hasIcon = !box.reward->icon.empty();
        if (box.icon.node->ActiveSelf() != hasIcon) box.icon.node->SetActive(hasIcon);
        // The look is resolved again only for a new name. Hiding the icon leaves shownIcon as it
        // is, so the same icon can come back without another lookup.
        if (hasIcon && box.reward->icon != box.shownIcon) {
            box.shownIcon = box.reward->icon;
            box.icon.Apply(LookOfRewardIcon(catalogue, properties, box.shownIcon));
        }
        SetText(*box.label, box.reward->labelText);
    }
}

// Gives the bar's own hit area nodes a place, a size and an image. Each node is optional, and the
// nodes stay owned by the scene; the view adds widgets to them.
void StatusBarBuildView::BuildButtons(Node& canvasNode) {
    if (bar->eventTrigger) {
        PlaceWidget(*bar->eventTrigger, {1.0f, 0.0f}, {-20.0f, 20.0f}, {250.0f, 80.0f});
        buildButton_ = AddPanelImage(*bar->eventTrigger, kCanBuild, 22.0f);
        buildLabel_ = AddLabel(*MakeStretchedWidget(*bar->eventTrigger, "Label"), 40.0f);
    }
    if (bar->adRewardButton) {
        PlaceWidget(*bar->adRewardButton, {0.0f, 0.0f}, {20.0f, 20.0f}, {140.0f, 80.0f});
        AddPanelImage(*bar->adRewardButton, Color(0.25f, 0.45f, 0.85f, 1.0f), 22.0f);
        Node* play = MakeWidget(*bar->adRewardButton, "Play", {0.0f, 0.5f}, {10.0f, 0.0f}, {26.0f, 30.0f});
        auto* arrow = play->AddComponent<Image>();
        arrow->shape = ImageShape::Arrow;
        // The arrow is decoration; with it out of the raycast, a tap on it reaches the button
        // beneath.
        arrow->raycastTarget = false;
        adIcon_ = ResourceIconWidget::Make(*bar->adRewardButton, "Icon", 36.0f);
        // Shifted right to leave room for the play arrow at the button's left edge.
        adIcon_.node->GetComponent<RectTransform>()->anchoredPosition.x = 40.0f;
        Node* label = MakeWidget(*bar->adRewardButton, "Count", {1.0f, 0.5f}, {-6.0f, 0.0f}, {60.0f, 60.0f});
        adLabel_ = AddLabel(*label, 26.0f, Colors::White, TextAlign::Right);
    }
    if (bar->closeButton) {
        PlaceWidget(*bar->closeButton, {1.0f, 1.0f}, {-10.0f, -10.0f}, {56.0f, 56.0f});
        Image* disc = AddPanelImage(*bar->closeButton, Color(0.75f, 0.25f, 0.2f, 1.0f), 0.0f);
        disc->shape = ImageShape::Circle;
        SetText(*AddLabel(*MakeStretchedWidget(*bar->closeButton, "Label"), 40.0f), "×");
    }
    if (bar->sliderBuild) {
        PlaceWidget(*bar->sliderBuild, {0.5f, 0.0f}, {0.0f, 108.0f}, {400.0f, 20.0f});
        progress_ = bar->sliderBuild->AddComponent<Slider>();
        progress_->cornerRadius = 10.0f;
        progress_->fillColor = kGold;
    }
    (void)canvasNode;
}

// Returning early leaves markerCanvas_ null, which RefreshMarker takes as having no marker to
// draw. BuildPanel must have run, since panelCanvas_ is dereferenced here.
void StatusBarBuildView::BuildMarker() {
    Node* zone = bar->TriggerZoneContainer;
    // A marker inside the panel's own canvas would be drawn twice.
    if (!zone || zone == panelCanvas_->node() || zone->IsChildOf(panelCanvas_->node())) return;
    Node* node = zone->CreateChild("MarkerCanvas");
    // Raised a little so that the flat canvas does not lie in the same plane as the ground.
    node->SetLocalPosition({0.0f, 0.03f, 0.0f});
    // Flat on the ground, read from the game camera, which looks along -z: its top points away (-z).
    node->SetLocalEulerAngles({90.0f, 180.0f, 0.0f});
    markerCanvas_ = node->AddComponent<Canvas>();
    markerCanvas_->space = CanvasSpace::World;
    markerCanvas_->size = {200.0f, 200.0f};
    // 200 canvas units at this scale make the marker canvas 1.8 world units wide.
    markerCanvas_->worldUnitsPerUnit = 0.009f;
    markerCanvas_->facing = CanvasFacing::Node;
    Node* fill = MakeWidget(*node, "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 170.0f});
    markerFill_ = fill->AddComponent<Image>();
    markerFill_->shape = ImageShape::Circle;
    markerFill_->fillMethod = FillMethod::Radial360;
    markerFill_->raycastTarget = false;
    Node* ring = MakeWidget(*node, "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 180.0f});
    markerRing_ = ring->AddComponent<Image>();
    markerRing_->shape = ImageShape::Circle;
    markerRing_->outline = 10.0f;
    markerRing_->raycastTarget = false;
    markerText_ = AddLabel(*MakeWidget(*node, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 60.0f}), 44.0f);
}

// lines_ runs parallel to bar->itemResources, so its size is the index of the first item without
// widgets: with two lines and three items, only item 2 is built. This relies on items being
// appended; a replaced or reordered entry would keep the line of the old one. Entries must not be
// null.
void StatusBarBuildView::AddMissingLines() {
    for (std::size_t i = lines_.size(); i < bar->itemResources.size(); ++i) {
        ItemResource* item = bar->itemResources[i];
        Node& node = item->GetNode();
        PlaceWidget(node, {0.5f, 1.0f}, {0.0f, 0.0f}, {300.0f, kLineHeight - 4.0f});
        Line line;
        line.item = item;
        // Null for an item of another type, whose count then keeps the white it was created with.
        line.build = dynamic_cast<ItemResourceBuild*>(item);
        line.rect = node.GetComponent<RectTransform>();
        line.icon = ResourceIconWidget::Make(node, "Icon", kLineHeight - 6.0f);
        line.count = AddLabel(*MakeWidget(node, "Count", {1.0f, 0.5f}, {0.0f, 0.0f}, {250.0f, kLineHeight}),
                              32.0f, Colors::White, TextAlign::Left);
        lines_.push_back(line);
    }
}

void StatusBarBuildView::RefreshLines() {
    AddMissingLines();
    int row = 0;
    for (Line& line : lines_) {
        // A hidden item takes no row, so the next visible one moves up: if the second of three is
        // hidden, the third goes to row 1, at -190. Its texts are brought up to date once it is
        // active again.
        if (!line.item->GetNode().ActiveSelf()) continue;
        // The position is set before the revision test because a line can move when another item
        // is hidden or shown, with its own revision unchanged.
        if (line.rect) line.rect->anchoredPosition.y = kLinesTop - static_cast<float>(row) * kLineHeight;
        ++row;
        // Icon, text and colour are copied only when the revision differs from the one shown, so a
        // change to any of them must also change the item's revision to be seen. The count starts
        // at 0.
        if (line.shownRevision == line.item->Revision()) continue;
        line.shownRevision = line.item->Revision();
        line.icon.ShowIcon(catalogue, line.item->resourceImage);
        SetText(*line.count, line.item->countText);
        if (line.build) line.count->color = line.build->textColor;
    }
}

void StatusBarBuildView::RefreshButtons() {
    if (buildButton_) buildButton_->color = bar->buildButtonInteractable ? kCanBuild : kCanNotBuild;
    if (buildLabel_) SetText(*buildLabel_, bar->titleText);
    if (adLabel_) SetText(*adLabel_, bar->adResourceText);
    adIcon_.ShowIcon(catalogue, bar->adResourceIcon);
    if (progress_) progress_->SetValue(bar->sliderValue);
}

void StatusBarBuildView::RefreshMarker() {
    // The cast is repeated only when the bar points to another trigger. A null trigger gives a
    // null marker_, and the test below then ends the refresh.
    if (markerSource_ != bar->upgradeTriggerPoint) {
        markerSource_ = bar->upgradeTriggerPoint;
        marker_ = dynamic_cast<UpgradeTriggerPointBuild*>(markerSource_);
    }
    UpgradeTriggerPointBuild* marker = marker_;
    if (!markerCanvas_ || !bar->upgradeTriggerPoint) return;
    // Value counts down while the marker fills: a Value of 0.25 gives a charge of 0.75, three
    // quarters of the circle.
    const float charge = 1.0f - bar->upgradeTriggerPoint->Value;  // 0 idle, 1 charged
    markerFill_->fillAmount = charge;
    markerFill_->color = Color(kGold.r, kGold.g, kGold.b, 0.45f);
    // A trigger that is not an UpgradeTriggerPointBuild has no outline colour or text of its own
    // here, so the ring turns gold and the label is left alone.
    markerRing_->color = marker ? marker->outlineColor : kGold;
    if (marker) SetText(*markerText_, marker->triggerText);
}

// Safe to repeat, since it copies the present state. A non-null bar implies that BuildPanel has
// run, because the panel widgets are used untested.
void StatusBarBuildView::Refresh() {
    if (!bar) return;
    // The open panel is the one the player deals with: over every other world panel.
    panelCanvas_->sortOrder = bar->IsOpen() ? 1 : 0;
    SetText(*name_, bar->buildNameText);
    SetText(*level_, bar->levelText);
    // The hint is hidden by emptying its text; its node stays active.
    SetText(*toolTip_, bar->toolTipShown ? bar->toolTipText : std::string());
    RefreshRewardBoxes();
    RefreshLines();
    RefreshButtons();
    RefreshMarker();
}

void StatusBarBuildView::LateUpdate() {
    Refresh();
}

}  // namespace eh
