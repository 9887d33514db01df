/*
 * Runs one wall section through standing, broken and repaired. FenceStats calls OnDestructed when
 * health runs out, and FenceRepairer calls Repair once the price is paid. Both end in ShowBroken,
 * which keeps the models, the solid collider and the navigation mesh in step.
 */
#include "game/defence/Fence.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/defence/FenceStats.h"
#include "game/defence/MainGates.h"
#include "game/world/LocationZones.h"

namespace eh {

HeroStats* Fence::PlayerStats() const {
    return fenceStats;
}

// The mesh lays out wall areas when it starts, so the section claims its ground as the location wakes.
void Fence::Awake() {
    // The id is kept for ShowBroken; while it is -1 the section has no ground to open or close.
    if (dependencyContainerSO) navAreaId_ = dependencyContainerSO->Navigation().AddFenceSection(navBox);
}

void Fence::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { Init(); });
    if (fenceStats) fenceStats->ShowHealthBar(false);
}

void Fence::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
}

void Fence::Init() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyWorld && targetCollider)
        dependencyContainerSO->CurrencyWorld->EnemiesTarget.AddEnemiesTargetObject(targetCollider, this);
    if (fenceStats) fenceStats->ShowHealthBar(false);
}

void Fence::OnDestructed() {
    Destructed = true;
    fenceStats->Dead();
    ShowBroken(true);
    SetNeedsResources();
}

void Fence::Repair() {
    Destructed = false;
    // Health is set up before UpdateBody, which would show the broken model again if it still read
    // 0.
    fenceStats->Config();
    UpdateBody();
}

void Fence::UpdateBody() {
    if (fenceStats->Health <= 0) {
        ShowBroken(true);
        return;
    }
    ShowBroken(false);
    fenceStats->Config();
}

void Fence::ShowBroken(bool broken) {
    if (destructedFenceModel) destructedFenceModel->SetActive(broken);
    const int level = GatesLevel();
    // At most one model is on: the one for the gates' level, or none while broken.
    for (int i = 0; i < static_cast<int>(fenceModels.size()); ++i)
        fenceModels[i]->SetActive(!broken && i == level);
    if (solidCollider) solidCollider->GetNode().SetActive(!broken);
    if (dependencyContainerSO && navAreaId_ >= 0)
        dependencyContainerSO->Navigation().SetFenceBroken(navAreaId_, broken);
}

int Fence::GatesLevel() const {
    const int level = gates ? gates->BuildLevel : 0;
    // With 3 models, level 5 shows index 2. The inner max keeps the upper bound at 0 when there
    // are no models, since clamp needs ordered bounds.
    return std::clamp(level, 0, std::max(0, static_cast<int>(fenceModels.size()) - 1));
}

void Fence::SetNeedsResources() {
    RepairResource.inventoryItems.clear();
    if (!gameStorageSO || !gates) return;
    const float damage = gates->GetDestructedFenceCount();
    const BuildResources& cost =
        gameStorageSO->GameParameters().BuildBalances.GetRepairWallResources(gates->BuildLevel);
    // The product is cut to a whole number but never falls below 1: 5 units at a factor of 0.5
    // cost 2, and 1 unit still costs 1.
    for (const InventoryItem& item : cost.inventoryItems)
        RepairResource.inventoryItems.emplace_back(
            item.ResourceType, std::max(1, static_cast<int>(static_cast<float>(item.Count) * damage)));
}

void Fence::SaveGates() {
    if (gates) gates->SaveGatesData();
}

}  // namespace eh
