/*
 * Attaches views to the booster offers and mirrors the running countdown on the screen canvas.
 * Create builds the hidden panel, and enabling the component runs AttachAll, which also finds the
 * countdown to follow. From then on LateUpdate copies that countdown's visibility, scale, booster
 * type and timer text into the panel, without keeping time itself.
 */
#include "game/presentation/BoosterViews.h"

#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterControllUI.h"
#include "game/boosters/StatusBarBoosters.h"
#include "game/core/GameManagerEvents.h"
#include "game/presentation/StatusBarBoostersView.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr Color kPill{0.08f, 0.09f, 0.11f, 0.85f};
constexpr Color kTime{1.0f, 0.85f, 0.3f, 1.0f};

}  // namespace

BoosterViews* BoosterViews::Create(Node& screenCanvas, const BoosterStorage* catalogue) {
    Node* node = MakeStretchedWidget(screenCanvas, "BoosterViews");
    // The node stays inactive until the catalogue and panel are set, because enabling leads to
    // AttachAll, which hands the catalogue to each offer's view.
    node->SetActive(false);
    auto* views = node->AddComponent<BoosterViews>();
    views->catalogue = catalogue;
    views->BuildCountdown();
    node->SetActive(true);
    return views;
}

void BoosterViews::BuildCountdown() {
    panel_ = MakeWidget(GetNode(), "BoosterCountdown", {0.5f, 1.0f}, {0.0f, -130.0f}, {230.0f, 84.0f});
    AddPanelImage(*panel_, kPill, 42.0f)->raycastTarget = false;
    icon_ = BoosterIconWidget::Make(*panel_, "Icon", 66.0f);
    icon_.node->GetComponent<RectTransform>()->anchoredPosition.x = 10.0f;
    text_ = AddLabel(*MakeWidget(*panel_, "Time", {1.0f, 0.5f}, {-18.0f, 0.0f}, {140.0f, 80.0f}), 44.0f,
                     kTime, TextAlign::Right);
    panel_->SetActive(false);
}

void BoosterViews::AttachAll() {
    Node& root = GetScene().Root();
    std::vector<StatusBarBoosters*> offers;
    root.GetComponentsInChildren<StatusBarBoosters>(offers, true);
    for (StatusBarBoosters* offer : offers)
        StatusBarBoostersView::Attach(*offer, catalogue);
    // The search repeats at each level start until a countdown is found; after that the first one
    // found is kept.
    if (!countdown_) {
        std::vector<BoosterControllUI*> countdowns;
        root.GetComponentsInChildren<BoosterControllUI>(countdowns, true);
        if (!countdowns.empty()) countdown_ = countdowns.front();
    }
}

void BoosterViews::OnEnable() {
    AttachAll();
    GameManagerEvents::LevelStartAction.Add(this, [this] { AttachAll(); });
}

void BoosterViews::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
}

void BoosterViews::LateUpdate() {
    const Node* source = countdown_ ? countdown_->visabilityTransform : nullptr;
    // A live lobby camera hides the panel even while the countdown's own panel is active.
    const bool shown = source && source->ActiveInHierarchy() && !lobby_.Live();
    if (panel_->ActiveSelf() != shown) panel_->SetActive(shown);
    if (!shown) return;
    panel_->SetLocalScale(source->LocalScale());
    // The icon is repainted only when the type changes. shownType_ starts as None, so the first
    // real booster differs from it and gets drawn.
    if (countdown_->imageBoosterSprite != shownType_) {
        shownType_ = countdown_->imageBoosterSprite;
        icon_.Show(catalogue, shownType_);
    }
    SetText(*text_, countdown_->textTimer);
}

}  // namespace eh
