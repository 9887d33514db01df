/*
 * Shows the unpaid part of a price in a pool of reusable lines and routes the presence detector's
 * events to hooks that derived bars override. Awake builds the pool; UpdateBar then frees all
 * lines, takes one per price entry and hides the rest. Listeners live from OnEnable to OnDisable,
 * so the detector has to be assigned before the bar is enabled.
 */
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"

#include "engine/runtime/Node.h"
#include "game/contracts/ItemResource.h"
#include "game/contracts/RewardContainer.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/GameManagerEvents.h"

namespace eh {

void StatusBar::Awake() {
    OnCreate();
}

void StatusBar::Start() {
    // The container is used unchecked, so it must be wired before Start runs.
    hero = dependencyContainerSO->Hero().HeroNode();
}

void StatusBar::OnCreate() {
    CreateResourcePool();
    HideRewardBoxes();
}

void StatusBar::HideRewardBoxes() {
    if (FirstRewardContainer) FirstRewardContainer->Show(false);
    if (SecondRewardContainer) SecondRewardContainer->Show(false);
}

void StatusBar::OnEnable() {
    // A level start is treated as the hero leaving, so OnBarExit can run without an OnBarEnter
    // before it and overrides must cope with that.
    GameManagerEvents::LevelStartAction.Add(this, [this] { OnBarExit(); });
    if (StatusBarTrigger) {
        // The ids are kept because OnDisable needs them to remove these same listeners.
        enterId_ = StatusBarTrigger->OnEnter.AddListner([this] { OnBarEnter(); });
        updateId_ = StatusBarTrigger->OnUpdate.AddListner([this] { OnBarUpdate(); });
        exitId_ = StatusBarTrigger->OnExit.AddListner([this] { OnBarExit(); });
    }
}

void StatusBar::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    if (StatusBarTrigger) {
        StatusBarTrigger->OnEnter.Remove(enterId_);
        StatusBarTrigger->OnUpdate.Remove(updateId_);
        StatusBarTrigger->OnExit.Remove(exitId_);
    }
}

// ---------------------------------------------------------------- resource lines

void StatusBar::UpdateBar(const BuildUpgradeResources& buildUpgradeResources, int) {
    ReserveAll();
    EmptyResources = true;
    for (const auto& item : buildUpgradeResources.inventoryItems) {
        ItemResource* line = GetFreeItemResource();
        line->IsBusy = true;
        if (item.CollectedCount != item.Count) {
            line->Config(item);
            EmptyResources = false;
        } else {
            line->GetNode().SetActive(false);
        }
    }
    // Only the last upgrade hides its canvas once everything is paid; earlier ones keep it
    // visible.
    const bool show = buildUpgradeResources.IsLastUpgrade ? !EmptyResources : true;
    // The node's own state is compared as well, in case it was switched without going through
    // showCanvas.
    if (show != showCanvas || (canvasContainer && canvasContainer->ActiveSelf() != show)) {
        showCanvas = show;
        if (canvasContainer) canvasContainer->SetActive(show);
    }
    // Lines left over from a longer previous price are still active and must be hidden here.
    for (ItemResource* line : itemResources)
        if (!line->IsBusy) line->GetNode().SetActive(false);
}

// Clears the flags only; nodes stay visible until UpdateBar refills or hides them, unlike
// ItemResource::Reserve.
void StatusBar::ReserveAll() {
    for (ItemResource* line : itemResources)
        line->IsBusy = false;
}

ItemResource* StatusBar::GetFreeItemResource() {
    for (ItemResource* line : itemResources)
        if (!line->IsBusy) return line;
    // The pool grows on demand, so a sixth entry adds a sixth line. CreateNewItemResource returns
    // it free, hence the flag set below.
    ItemResource* line = CreateNewItemResource();
    line->IsBusy = true;
    return line;
}

ItemResource* StatusBar::CreateNewItemResource() {
    Node* parent = resourceContainer ? resourceContainer : &GetNode();
    Node* node = parent->CreateChild("ItemResource" + std::to_string(itemResources.size()));
    ItemResource* line = AddLineComponent(*node);
    line->Reserve();
    itemResources.push_back(line);
    return line;
}

ItemResource* StatusBar::AddLineComponent(Node& line) {
    auto* item = line.AddComponent<ItemResource>();
    // Must be set before the line is first shown, since Show looks the icon up through it.
    item->resourcesStorageSO = resourcesStorageSO;
    return item;
}

void StatusBar::CreateResourcePool() {
    for (int i = 0; i < 5; ++i)
        CreateNewItemResource();
}

// ---------------------------------------------------------------- rewards and marker

void StatusBar::UpdateRewardPanel(const std::vector<BuildRewardProperty>& buildRewards,
                                  const std::vector<EquipType>& equipProperties) {
    if (barReward) barReward(buildRewards, equipProperties);
}

void StatusBar::ShowTriggerZone(bool show) {
    if (TriggerZoneContainer) TriggerZoneContainer->SetActive(show);
}

}  // namespace eh
