/*
 * Connects a quest's price to the rhythm that moves resources out of the hero's storage. The
 * rhythm asks this receiver what is still needed, books units as they leave and reports them when
 * they arrive. CountsOnArrival picks which of those two moments adds the units to the price and
 * calls Delivered.
 */
#include "game/quests/QuestDelivery.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"

namespace eh {

void QuestDelivery::Init() {
    Quest::Init();
    if (LocationZones* location = Location(); location && dropCollider)
        location->DropObjects.AddDropObject(this, dropCollider);
    ShowBar(!IsCompleted);
}

void QuestDelivery::OnQuestDisable() {
    rhythm_.Stop();
}

void QuestDelivery::ShowBar(bool show) {
    if (statusBar) statusBar->GetNode().SetActive(show);
}

void QuestDelivery::RefreshBar() {
    if (statusBar) statusBar->UpdateBar(*BuildUpgradeResources, 0);
}

// Runs before each start or single step, so the rhythm works with the quest's current container
// and storage pointers.
void QuestDelivery::PrepareRhythm() {
    rhythm_.settings = DropRhythmSettings::Price();
    rhythm_.dependencyContainerSO = dependencyContainerSO;
    rhythm_.playerStorageSO = playerStorageSO;
}

void QuestDelivery::StartDrop() {
    if (IsCompleted) return;
    PrepareRhythm();
    rhythm_.Start(*this, *this);
}

int QuestDelivery::DeliverStep() {
    if (IsCompleted) return 0;
    PrepareRhythm();
    return rhythm_.Step(*this);
}

void QuestDelivery::StopDrop() {
    rhythm_.Stop();
}

glm::vec3 QuestDelivery::DropReferencePoint() const {
    return statusBar ? statusBar->GetNode().Position() : GetNode().Position();
}

Node* QuestDelivery::DropFlightTarget() {
    return &GetNode();
}

// Needs a bar that is active in the scene, so hiding the bar also closes the drop.
bool QuestDelivery::DropOpen() const {
    return !IsCompleted && statusBar && statusBar->GetNode().ActiveInHierarchy();
}

int QuestDelivery::DropNeedCount() const {
    return static_cast<int>(BuildUpgradeResources->inventoryItems.size());
}

DropNeed QuestDelivery::DropNeedAt(int index) const {
    const InventoryResourceBuild& entry =
        BuildUpgradeResources->inventoryItems[static_cast<std::size_t>(index)];
    // Subtracts booked units, including those still in flight, so they aren't asked for twice: a
    // count of 60 with 25 booked leaves 35.
    return {entry.ResourceType, entry.Count - entry.CollectedCountInProcess};
}

void QuestDelivery::ShowHighlight() {
    int stillNeeded = 0;
    for (const InventoryResourceBuild& entry : BuildUpgradeResources->inventoryItems)
        stillNeeded += std::max(0, entry.Count - entry.CollectedCountInProcess);
    if (statusBar) statusBar->ShowTriggerZone(stillNeeded > 0);
}

void QuestDelivery::BookDrop(int index, int count) {
    InventoryResourceBuild& entry = BuildUpgradeResources->inventoryItems[static_cast<std::size_t>(index)];
    entry.CollectedCountInProcess += count;
    ShowHighlight();
    // This check and its opposite in DropArrived make sure that a unit is added to the price at
    // one of the two moments and not at both.
    if (CountsOnArrival()) return;
    entry.AddResource(count);
    Delivered();
}

void QuestDelivery::DropArrived(int index, int count) {
    if (!CountsOnArrival()) return;
    BuildUpgradeResources->inventoryItems[static_cast<std::size_t>(index)].AddResource(count);
    Delivered();
}

// QuestColumn refreshes the bar just before this call, since a bar, when there is one, decides
// whether the price is paid. The rhythm is stopped before the tutorial check, so delivery also
// ends for a quest without a tutorial target.
void QuestDelivery::FinishDeliveryStep() {
    const bool paid = statusBar ? statusBar->EmptyResources : IsEmptyEntry(*BuildUpgradeResources);
    if (paid) rhythm_.Stop();
    if (!dependencyContainerSO || !tutorialTarget) return;
    ITutorial& tutorial = dependencyContainerSO->Tutorial();
    if (paid) tutorial.CompleteTarget(tutorialTarget, true);
    tutorial.InitNeedResources(tutorialTarget, *BuildUpgradeResources);
}

}  // namespace eh
