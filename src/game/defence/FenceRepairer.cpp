/*
 * Collects the repair price from the hero's backpack and mends the broken sections. UpdateData
 * works out the price and restores what was already paid; StartDrop then runs DeliverStep until it
 * reports true. Each step that moves something is written to the gate's record by SaveData, so a
 * half-paid repair carries over to the next UpdateData.
 */
#include "game/defence/FenceRepairer.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/defence/Fence.h"
#include "game/defence/MainGates.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {
// One unit of each resource moves per step, so at most about 20 of each a second, in real time.
constexpr float kStepSeconds = 0.05f;
// From this distance on the delivery ends; between kPayDistance and here it only waits, so the
// hero can step back in and go on paying.
constexpr float kLeaveDistance = 5.0f;
constexpr float kPayDistance = 2.0f;
const glm::vec4 kRepairedGreen{0.3f, 1.0f, 0.3f, 1.0f};
}  // namespace

void FenceRepairer::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { Init(); });
    GameManagerEvents::LevelStartAction.Add(this, [this] { UpdateData(); });
}

void FenceRepairer::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
    StopDrop();
}

void FenceRepairer::Init() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyWorld && dropCollider)
        dependencyContainerSO->CurrencyWorld->DropObjects.AddDropObject(this, dropCollider);
}

// Null without a loaded player or gates, so callers check it before restoring or saving progress.
PlayerGate* FenceRepairer::GateRecord() const {
    if (!playerStorageSO || !playerStorageSO->concretePlayerData || !gates) return nullptr;
    return &playerStorageSO->concretePlayerData->GetCurrencyWorld(worldType).WorldGates.GetGatesData(
        gates->BuildType);
}

void FenceRepairer::UpdateData() {
    StopDrop();
    if (!gates) {
        Log::Info("gates: null");
        return;
    }
    // The count is taken here and not during delivery: 3 broken sections at 5 wood each ask for
    // 15, even if a fourth breaks meanwhile.
    const int broken = gates->GetDestructedCount();
    resourcesSync = {};
    if (!buildUpgradeRepair.empty()) {
        // A gates level past the end of the price list uses the last price.
        const int level = std::clamp(gates->BuildLevel, 0, static_cast<int>(buildUpgradeRepair.size()) - 1);
        for (const InventoryResourceBuild& item : buildUpgradeRepair[level].inventoryItems)
            resourcesSync.inventoryItems.emplace_back(item.ResourceType, item.Count * broken);
    }
    if (PlayerGate* record = GateRecord()) {
        // Units paid at another gates level were paid towards a different price, so they are
        // dropped before anything is restored.
        if (record->GatesLevel != gates->BuildLevel) {
            Log::Info("level != level");
            record->RepairResources.inventoryItems.clear();
            record->GatesLevel = gates->BuildLevel;
        }
        // With 15 wood asked and 6 on record, 9 are left to pay.
        for (InventoryResourceBuild& entry : resourcesSync.inventoryItems)
            for (const InventoryItem& paid : record->RepairResources.inventoryItems)
                if (paid.ResourceType == entry.ResourceType) entry.CollectedCount = paid.Count;
    }
    if (statusBarBuild) {
        statusBarBuild->UpdateBar(resourcesSync, 0);
        statusBarBuild->UpdateRewardPanel({}, {});
    }
}

void FenceRepairer::StartDrop() {
    // Stopping first keeps a second StartDrop from running two deliveries at once.
    StopDrop();
    if (GetNode().ActiveInHierarchy()) delivery_ = StartRoutine(DeliveryRoutine(this));
}

void FenceRepairer::StopDrop() {
    StopRoutine(delivery_);
}

Routine FenceRepairer::DeliveryRoutine(FenceRepairer* self) {
    // The first step runs at once and the wait comes after it. The routine holds a plain pointer
    // to the component, and OnDisable stops it.
    while (!self->DeliverStep())
        co_await RealSeconds(kStepSeconds);
}

bool FenceRepairer::DeliverStep() {
    if (!dependencyContainerSO || !playerStorageSO || !playerStorageSO->concretePlayerData) return true;
    const IHero& hero = dependencyContainerSO->Hero();
    Node* heroNode = hero.HeroNode();
    Node* bar = statusBarBuild ? statusBarBuild->node() : node();
    if (!heroNode || !bar) return true;
    const float distance = glm::distance(heroNode->Position(), bar->Position());
    if (distance >= kLeaveDistance) return true;
    // A moving or too distant hero pays nothing, but false keeps the routine polling.
    if (!dependencyContainerSO->JoystickAtRest() || distance >= kPayDistance) return false;
    PlayerInventory& backpack = playerStorageSO->concretePlayerData->playerInventory;
    bool moved = false;
    for (InventoryResourceBuild& entry : resourcesSync.inventoryItems) {
        // With no broken sections each count is 0, so nothing moves and no repair is triggered. A
        // resource missing from the backpack is skipped while the others go on.
        if (entry.Count - entry.CollectedCount <= 0 || backpack.GetResourceCount(entry.ResourceType) < 1)
            continue;
        backpack.DropResource(entry.ResourceType, 1);
        entry.AddResource(1);
        moved = true;
        const glm::vec3 from = hero.BackpackPoint() ? hero.BackpackPoint()->Position() : heroNode->Position();
        ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction(
            from, gates ? gates->node() : node(), entry.ResourceType, nullptr, false, 0.0f);
    }
    if (!moved) return false;
    if (statusBarBuild) statusBarBuild->UpdateBar(resourcesSync, 0);
    const bool paid = !resourcesSync.inventoryItems.empty() && IsEmptyEntry(resourcesSync);
    // The repair comes before the save because it sets the collected counts to 0; saved the other
    // way round, the full payment would stay on record and count towards the next repair.
    if (paid) RepairFences();
    SaveData();
    return paid;
}

void FenceRepairer::RepairFences() {
    if (!gates) return;
    ++gates->repairsPaid;
    for (Fence* fence : gates->childFences) {
        if (!fence->Destructed) continue;
        fence->Repair();
        HitPointControllerEvents::PlayHitPointStringAction(
            fence->GetNode().Position() + glm::vec3(0.0f, 2.0f, 0.0f), "Repaired", kRepairedGreen, "");
    }
    for (InventoryResourceBuild& entry : resourcesSync.inventoryItems)
        entry.CollectedCount = 0;
    gates->SaveGatesData();
}

void FenceRepairer::SaveData() {
    PlayerGate* record = GateRecord();
    if (!record) return;
    if (record->GatesLevel != gates->BuildLevel) {
        record->RepairResources.inventoryItems.clear();
        record->GatesLevel = gates->BuildLevel;
    }
    for (const InventoryResourceBuild& entry : resourcesSync.inventoryItems) {
        auto it = std::find_if(record->RepairResources.inventoryItems.begin(),
                               record->RepairResources.inventoryItems.end(),
                               [&](const InventoryItem& i) { return i.ResourceType == entry.ResourceType; });
        // The collected count is already a running total, so it replaces the recorded one instead
        // of being added to it.
        if (it == record->RepairResources.inventoryItems.end())
            record->RepairResources.inventoryItems.emplace_back(entry.ResourceType, entry.CollectedCount);
        else
            it->Count = entry.CollectedCount;
    }
    if (playerStorageSO) playerStorageSO->SavePlayer();
}

}  // namespace eh
