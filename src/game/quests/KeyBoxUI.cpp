/*
 * Drives the panel over a box: UpdateData writes the status text, the price lines and the button's
 * action from the box's condition and the player's inventory. The status bar trigger calls
 * OnBarEnter and OnBarExit, which scale the panel and show or hide the button. A click goes
 * through OnClick and StartOpenBox, which drops the price from the inventory and then calls the
 * box's OpenBox. The item views form a pool that is reused with each update. The button has to be
 * prepared before it can be shown.
 */
#include "game/quests/KeyBoxUI.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/config/GameStorage.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/KeyBoxUIButton.h"
#include "game/save/PlayerStorage.h"
#include "game/world/Zone.h"

namespace eh {

void KeyBoxUI::Awake() {
    for (int i = static_cast<int>(itemViews.size()); i < kInitialItemViews; ++i)
        itemViews.push_back(std::make_unique<KeyBoxResourceItemView>());
    Prepare();
    // The panel starts in its far state: scale 0.9, hero not near and button hidden.
    OnBarExit();
}

void KeyBoxUI::OnEnable() {
    if (!statusBarTrigger) return;
    // The ids are kept so that OnDisable can remove exactly these listeners.
    enterId_ = statusBarTrigger->OnEnter.AddListner([this] { OnBarEnter(); });
    updateId_ = statusBarTrigger->OnUpdate.AddListner([this] { OnBarUpdate(); });
    exitId_ = statusBarTrigger->OnExit.AddListner([this] { OnBarExit(); });
}

void KeyBoxUI::OnDisable() {
    if (!statusBarTrigger) return;
    statusBarTrigger->OnEnter.Remove(enterId_);
    statusBarTrigger->OnUpdate.Remove(updateId_);
    statusBarTrigger->OnExit.Remove(exitId_);
}

void KeyBoxUI::Prepare() {
    if (!artifactBox) return;
    for (Zone* zone : artifactBox->unlockedZones)
        if (zone) zone->ParentArtifactBox = artifactBox;
}

void KeyBoxUI::ScalePanel(float scale) {
    // panelScale_ starts at -1, which neither scale equals, so the first call goes through;
    // repeating the current target starts no new tween.
    if (!UIContainer || scale == panelScale_) return;
    panelScale_ = scale;
    if (!Tweens::Instance()) {
        UIContainer->SetLocalScale(glm::vec3(scale));
        return;
    }
    Tweens::Kill(UIContainer);
    Tweens::Scale(UIContainer, scale, kScaleSeconds);
}

void KeyBoxUI::OnBarEnter() {
    heroNear_ = true;
    ScalePanel(kNearScale);
    if (UIButton && UIButton->Prepared()) UIButton->Show();
}

void KeyBoxUI::OnBarExit() {
    heroNear_ = false;
    ScalePanel(kFarScale);
    if (UIButton) UIButton->Hide();
}

bool KeyBoxUI::CollectedNeedResources() const {
    return artifactBox && artifactBox->ConditionMet();
}

void KeyBoxUI::OnClick() {
    if (!artifactBox || !artifactBox->IsClosed || !CollectedNeedResources()) return;
    // Cleared before the opening starts, so the test above refuses a second click.
    artifactBox->IsClosed = false;
    StartOpenBox();
}

void KeyBoxUI::StartOpenBox() {
    ShowPanel(false);
    ShowButton(false);
    artifactBox->IsClosed = false;
    // Without an inventory nothing is dropped and the box opens all the same.
    if (PlayerInventory* inventory = InventoryOf(playerStorageSO))
        for (const BoxContent& line : artifactBox->BoxUnlockResources)
            inventory->DropResource(line.ResourceType, line.Count);
    artifactBox->OpenBox();
}

void KeyBoxUI::ShowPanel(bool show) {
    if (UIContainer) UIContainer->SetActive(show);
    ShowButton(show && artifactBox && artifactBox->IsClosed && CollectedNeedResources());
}

void KeyBoxUI::ShowButton(bool show) {
    if (!UIButton) return;
    // Asking for an unprepared button changes nothing: it is neither shown nor hidden.
    if (show && UIButton->Prepared())
        UIButton->Show();
    else if (!show)
        UIButton->Hide();
}

glm::vec4 KeyBoxUI::WarningColor() const {
    return gameStorageSO ? gameStorageSO->GameParameters().ColorWarrningNeedBuild
                         : glm::vec4(1.0f, 0.35f, 0.3f, 1.0f);
}

glm::vec4 KeyBoxUI::EnoughColor() const {
    return gameStorageSO ? gameStorageSO->GameParameters().ColorRewardStatusBar() : glm::vec4(1.0f);
}

std::string KeyBoxUI::IconOf(ResourceType type) const {
    const auto* entry = resourcesStorageSO ? resourcesStorageSO->Resources.GetResource(type) : nullptr;
    // A type without a catalogue entry gets its own name as the icon name.
    return entry ? entry->Icon : std::string(ToString(type));
}

void KeyBoxUI::SetStatusText(bool conditionMet) {
    interactableText = conditionMet ? kTapToOpenText : WaitingText();
    interactableColor = conditionMet ? EnoughColor() : glm::vec4(1.0f);
}

void KeyBoxUI::ReleaseViews() {
    for (auto& view : itemViews)
        view->Release();
}

KeyBoxResourceItemView& KeyBoxUI::GetFreeView() {
    for (auto& view : itemViews)
        if (!view->busy) return *view;
    // When the three first views are busy, a fourth line adds one that stays in the pool. The list
    // holds pointers, so growing it doesn't move the views already handed out.
    itemViews.push_back(std::make_unique<KeyBoxResourceItemView>());
    return *itemViews.back();
}

void KeyBoxUI::PrepareOpenButton(bool conditionMet) {
    if (!UIButton) return;
    // This runs with each update; PrepareButton drops the old listeners, so one click still runs
    // OnClick once.
    if (conditionMet)
        UIButton->PrepareButton("", kOpenLabel, [this] { OnClick(); });
    else
        UIButton->Clear();
}

void KeyBoxUI::UpdateData(const std::vector<BoxContent>& price) {
    const bool met = CollectedNeedResources();
    SetStatusText(met);
    // The views are freed before filling, so the lines take them from the front and keep the order
    // of the price.
    ReleaseViews();
    const PlayerInventory* inventory = InventoryOf(playerStorageSO);
    for (const BoxContent& line : price) {
        const int held = inventory ? inventory->GetResourceCount(line.ResourceType) : 0;
        GetFreeView().FillPrice(line.ResourceType, IconOf(line.ResourceType), held, line.Count,
                                WarningColor(), EnoughColor());
    }
    PrepareOpenButton(met);
}

void KeyBoxUI::ShownViews(std::vector<const KeyBoxResourceItemView*>& shown) const {
    shown.clear();
    // The pointers lead to the pooled views themselves, so the next update changes what they show.
    for (const auto& view : itemViews)
        if (view->shown) shown.push_back(view.get());
}

std::vector<const KeyBoxResourceItemView*> KeyBoxUI::ShownViews() const {
    std::vector<const KeyBoxResourceItemView*> shown;
    ShownViews(shown);
    return shown;
}

}  // namespace eh
