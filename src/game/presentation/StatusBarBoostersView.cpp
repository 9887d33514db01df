/*
 * Draws a booster offer in the world: a bar, a larger window with confirm and close buttons, and a
 * ring on the ground that shows the waiting time. Attach builds the parts once on the offer's own
 * nodes, and Refresh then copies the offer's state into them every late update. A part whose node
 * is absent is skipped and its pointers stay null, which is why Refresh tests each one before use.
 */
#include "game/presentation/StatusBarBoostersView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterBodies.h"
#include "game/boosters/StatusBarBoosters.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

// Scale shared by the bar and the window: 300 by 84 units become 2.25 by 0.63 in the world, and
// 470 by 330 become 3.525 by 2.475.
constexpr float kUnitsPerCanvasUnit = 0.0075f;
constexpr glm::vec2 kBarSize{300.0f, 84.0f};
constexpr glm::vec2 kWindowSize{470.0f, 330.0f};
// The numbers of the description are dark, so the window is a light card.
constexpr Color kCard{0.96f, 0.92f, 0.84f, 1.0f};
constexpr Color kInk{0.16f, 0.12f, 0.1f, 1.0f};
constexpr Color kBar{0.08f, 0.09f, 0.11f, 0.92f};
constexpr Color kAccept{0.30f, 0.72f, 0.30f, 1.0f};
constexpr Color kAdvert{0.25f, 0.45f, 0.85f, 1.0f};
constexpr Color kClose{0.75f, 0.25f, 0.2f, 1.0f};

// Common setup for the bar and the window, which differ in size and in the limits on their height
// on screen. Both turn to the camera.
Canvas* WorldCanvas(Node& node, glm::vec2 size, float minScreen, float maxScreen) {
    auto* canvas = node.AddComponent<Canvas>();
    canvas->space = CanvasSpace::World;
    canvas->size = size;
    canvas->pivot = {0.5f, 0.0f};  // stands on its node
    canvas->worldUnitsPerUnit = kUnitsPerCanvasUnit;
    canvas->facing = CanvasFacing::Billboard;
    canvas->keepClear = CanvasKeepClear::Move;
    canvas->minScreenHeight = minScreen;
    canvas->maxScreenHeight = maxScreen;
    return canvas;
}

}  // namespace

StatusBarBoostersView* StatusBarBoostersView::Attach(StatusBarBoosters& offer,
                                                     const BoosterStorage* catalogue) {
    if (auto* existing = offer.GetNode().GetComponent<StatusBarBoostersView>()) return existing;
    auto* view = offer.GetNode().AddComponent<StatusBarBoostersView>();
    // The offer must be set before the build steps, which read its nodes. The closing Refresh
    // fills in texts and icons, so the view is complete before its first late update. A repeated
    // Attach returns the existing view and ignores the new catalogue.
    view->offer = &offer;
    view->catalogue = catalogue;
    view->BuildBar();
    view->BuildWindow();
    view->BuildRing();
    view->Refresh();
    return view;
}

void StatusBarBoostersView::BuildBar() {
    Node* bar = offer->panelContainer;
    if (!bar) return;
    barCanvas_ = WorldCanvas(*bar, kBarSize, 0.06f, 0.09f);
    AddPanelImage(*bar, kBar, 42.0f);
    barIcon_ = BoosterIconWidget::Make(*bar, "Icon", 64.0f);
    // Moves the icon 12 units in from its default place; the name is anchored to the opposite
    // edge.
    barIcon_.node->GetComponent<RectTransform>()->anchoredPosition.x = 12.0f;
    barName_ = AddLabel(*MakeWidget(*bar, "Name", {1.0f, 0.5f}, {-14.0f, 0.0f}, {200.0f, 70.0f}), 36.0f);
}

void StatusBarBoostersView::BuildWindow() {
    Node* window = offer->window;
    if (!window) return;
    windowCanvas_ = WorldCanvas(*window, kWindowSize, 0.3f, 0.45f);
    windowCanvas_->sortOrder = 1;  // over the bar it grows out of
    AddPanelImage(*window, kCard, 30.0f);
    windowIcon_ = BoosterIconWidget::Make(*window, "Icon", 92.0f);
    // The icon is re-anchored from its default place to the window's top left corner. With a side
    // of 92 it covers 24 to 116 across and 22 to 114 down, so a change here has to be checked
    // against the name at 132 and the description at -130.
    auto* iconRect = windowIcon_.node->GetComponent<RectTransform>();
    iconRect->anchorMin = iconRect->anchorMax = {0.0f, 1.0f};
    iconRect->pivot = {0.0f, 1.0f};
    iconRect->anchoredPosition = {24.0f, -22.0f};
    name_ = AddLabel(*MakeWidget(*window, "Name", {0.0f, 1.0f}, {132.0f, -30.0f}, {260.0f, 60.0f}), 42.0f,
                     kInk, TextAlign::Left);
    description_ = AddLabel(
        *MakeWidget(*window, "Description", {0.5f, 1.0f}, {0.0f, -130.0f}, {420.0f, 80.0f}), 32.0f, kInk);
    // The description may need several lines within its 420 units of width.
    description_->wrap = true;
    BuildButtons(*window);
}

void StatusBarBoostersView::BuildButtons(Node& window) {
    // The button nodes belong to the offer and are only placed and dressed here; either may be
    // absent without affecting the other.
    if (Node* confirm = offer->confirn) {
        PlaceWidget(*confirm, {0.5f, 0.0f}, {0.0f, 24.0f}, {300.0f, 90.0f});
        AddPanelImage(*confirm, kAccept, 24.0f);
        advertMark_ = MakeWidget(*confirm, "AdTitle", {0.0f, 0.5f}, {14.0f, 0.0f}, {62.0f, 62.0f});
        Image* badge = AddPanelImage(*advertMark_, kAdvert, 0.0f);
        badge->shape = ImageShape::Circle;
        // The badge and its arrow let taps through, so a finger on them still presses the confirm
        // button beneath.
        badge->raycastTarget = false;
        Node* play = MakeWidget(*advertMark_, "Play", {0.5f, 0.5f}, {4.0f, 0.0f}, {26.0f, 30.0f});
        auto* arrow = play->AddComponent<Image>();
        arrow->shape = ImageShape::Arrow;
        arrow->raycastTarget = false;
        confirmLabel_ = AddLabel(*MakeStretchedWidget(*confirm, "Label"), 42.0f);
    }
    if (Node* close = offer->closeButton) {
        PlaceWidget(*close, {1.0f, 1.0f}, {-12.0f, -12.0f}, {58.0f, 58.0f});
        Image* disc = AddPanelImage(*close, kClose, 0.0f);
        disc->shape = ImageShape::Circle;
        SetText(*AddLabel(*MakeStretchedWidget(*close, "Label"), 42.0f), "×");
    }
    (void)window;
}

// Flat on the ground around the booster, filling while the hero stands still.
void StatusBarBoostersView::BuildRing() {
    Node* ringNode = offer->upgradeTriggerPoint ? &offer->upgradeTriggerPoint->GetNode() : nullptr;
    if (!ringNode) return;
    // The canvas gets a child node of its own, so the lift and rotation below leave the trigger
    // point's transform untouched.
    Node* node = ringNode->CreateChild("RingCanvas");
    node->SetLocalPosition({0.0f, 0.04f, 0.0f});
    // A quarter turn about the x axis lays the canvas flat. It works together with
    // CanvasFacing::Node further down: a billboard would turn to the camera instead.
    node->SetLocalEulerAngles({90.0f, 180.0f, 0.0f});
    auto* canvas = node->AddComponent<Canvas>();
    canvas->space = CanvasSpace::World;
    // At 0.012 world units per unit the canvas is 2.4 wide, the filled disc about 2.11 and the
    // outlined ring about 2.23, so the ring frames the disc.
    canvas->size = {200.0f, 200.0f};
    canvas->worldUnitsPerUnit = 0.012f;
    canvas->facing = CanvasFacing::Node;
    Node* fill = MakeWidget(*node, "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {176.0f, 176.0f});
    ringFill_ = fill->AddComponent<Image>();
    ringFill_->shape = ImageShape::Circle;
    ringFill_->fillMethod = FillMethod::Radial360;
    ringFill_->color = Color(1.0f, 1.0f, 1.0f, 0.55f);
    ringFill_->raycastTarget = false;
    Node* ring = MakeWidget(*node, "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, {186.0f, 186.0f});
    auto* outline = ring->AddComponent<Image>();
    outline->shape = ImageShape::Circle;
    outline->outline = 9.0f;
    outline->raycastTarget = false;
}

void StatusBarBoostersView::Refresh() {
    // Icons and the ring's colour depend on the booster type alone, so they are redone when the
    // type changes. Texts are passed on at every call, since they can change while the type stays
    // the same.
    if (offer->currentBoosterTypeUI != shownType_) {
        shownType_ = offer->currentBoosterTypeUI;
        if (barIcon_.node) barIcon_.Show(catalogue, shownType_);
        if (windowIcon_.node) windowIcon_.Show(catalogue, shownType_);
        // Takes the booster's red, green and blue and sets its own alpha of 0.6, which keeps the
        // ground visible through the disc.
        if (ringFill_) ringFill_->color = Color(glm::vec3(BoosterColourIn(catalogue, shownType_)), 0.6f);
    }
    if (barName_) SetText(*barName_, offer->boosterName);
    if (name_) SetText(*name_, offer->boosterName);
    if (description_) SetText(*description_, offer->boosterDescription);
    if (confirmLabel_) SetText(*confirmLabel_, offer->confirmButtonText);
    // SetActive is called only on a real change, not every frame.
    if (advertMark_ && advertMark_->ActiveSelf() != offer->adTitleShown)
        advertMark_->SetActive(offer->adTitleShown);
    // The open window says all the bar does, and would hide half of it.
    if (barCanvas_ && barCanvas_->enabled() == offer->usesed) barCanvas_->SetEnabled(!offer->usesed);
    if (ringFill_ && offer->upgradeTriggerPoint)
        ringFill_->fillAmount = 1.0f - offer->upgradeTriggerPoint->Value;
}

// Running after the regular updates lets the view pick up what the offer changed in the same
// frame.
void StatusBarBoostersView::LateUpdate() {
    Refresh();
}

}  // namespace eh
