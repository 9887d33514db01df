/*
 * Decides which tutorial target is current, tracks what has been delivered to it and reacts when
 * it is completed. Deliveries go through CountDelivered, which calls CompleteTarget once every
 * item is full; that refreshes the arrow, tells listeners, updates the markers and pays the reward
 * if nothing necessary is left. UpdateCanComplete separately compares the needs with the hero's
 * inventory and leaves its answer in CanComplete and NeedResourceType, which the arrow reads.
 */
#include "game/tutorial/TutorialTarget.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/core/DependencyContainer.h"
#include "game/core/TutorialControllerEvents.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/tutorial/PlayerTutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/LocationZones.h"

namespace eh {

// Walks the priorities upwards from that of the front target, which therefore has to be the
// lowest, and returns the first target not complete. Four targets starting at 3 are searched from
// 3 to 7, which leaves room for one missing number. With intoSteps the answer is the open step of
// that target, if it has one; steps themselves are searched without going deeper.
TutorialTarget* CurrentTargetOf(const std::vector<TutorialTarget*>& targets, bool intoSteps) {
    if (targets.empty()) return nullptr;
    const int first = targets.front()->Priority;
    const int last = first + static_cast<int>(targets.size());
    for (int priority = first; priority <= last; ++priority) {
        const auto found = std::find_if(targets.begin(), targets.end(),
                                        [&](const TutorialTarget* t) { return t->Priority == priority; });
        if (found == targets.end() || (*found)->IsComplete) continue;
        TutorialTarget* target = *found;
        if (!intoSteps || target->SubTasksCompleted()) return target;
        // A target whose steps left none current stays current itself.
        TutorialTarget* step = target->GetCurrencySubTaskTarget();
        return step ? step : target;
    }
    return nullptr;
}

void TutorialTarget::Start() {
    // Markers start hidden; CheckInteractableObjects shows them when their turn comes.
    for (Node* object : interactableObjects)
        if (object) object->SetActive(false);
    // Steps stay out of the chain and are reached through their parent's TutorialSubtasks.
    if (dependencyContainerSO && dependencyContainerSO->TutorialController && !IsSubTask)
        dependencyContainerSO->TutorialController->AddTutorialTarget(this);
}

void TutorialTarget::CompleteTarget(bool complete) {
    // Must be set before the calls below: the arrow asks for the current target at once, and a
    // target not yet marked would still be found.
    IsComplete = complete;
    if (dependencyContainerSO && dependencyContainerSO->PlayerTutorialArrow)
        dependencyContainerSO->PlayerTutorialArrow->RefreshTarget();
    TutorialControllerEvents::TutorialTargetChangedAction.Raise();
    CheckInteractableObjects();
    GrantRewardIfLast();
}

// The reward is paid in the main location only, once: the record remembers it across restarts.
void TutorialTarget::GrantRewardIfLast() {
    if (!dependencyContainerSO || !playerStorageSO || !playerStorageSO->concretePlayerData) return;
    const LocationZones* world = dependencyContainerSO->CurrencyWorld;
    TutorialController* controller = dependencyContainerSO->TutorialController;
    if (!world || world->WorldType == WorldType::Tutorial || !controller) return;
    // LastTutorials counts necessary targets only, so optional ones may still be open when the
    // reward is paid.
    if (controller->LastTutorials() > 0 || playerStorageSO->concretePlayerData->TutorialCompleted) return;
    playerStorageSO->AddTutorialCompleteReward();
    playerStorageSO->RewardForTestedGame();
    ++controller->rewardsPaid;
    controller->completedAt = Time::time;
    Log::Info("tutorial complete: the reward is paid");
    playerStorageSO->SavePlayer();
}

void TutorialTarget::InitNeedResources(const BuildUpgradeResources& price) {
    NeedResources = price;
}

void TutorialTarget::CountDelivered(int amount) {
    // With no price set, a single delivery of whatever amount completes the target.
    if (NeedResources.inventoryItems.empty()) {
        CompleteTarget(true);
        return;
    }
    for (InventoryResourceBuild& item : NeedResources.inventoryItems) {
        if (item.CollectedCountInProcess >= item.Count) continue;
        // One call fills one item at most: 3 of 5 plus an amount of 4 gives 5, and the other 2 are
        // not passed on to the next item.
        item.CollectedCountInProcess = std::min(item.Count, item.CollectedCountInProcess + amount);
        break;
    }
    const bool all =
        std::all_of(NeedResources.inventoryItems.begin(), NeedResources.inventoryItems.end(),
                    [](const InventoryResourceBuild& i) { return i.CollectedCountInProcess >= i.Count; });
    if (all) CompleteTarget(true);
}

int TutorialTarget::Carried(ResourceType type) const {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    return record ? record->playerInventory.GetResourceCount(type) : 0;
}

bool TutorialTarget::CarriesEnoughOf(const InventoryResourceBuild& item) const {
    const int carried = Carried(item.ResourceType);
    // With 10 needed and 4 delivered, carrying 6 leaves 0 and is enough; carrying 5 leaves 1 and
    // is not.
    return carried > 0 && item.Count - item.CollectedCountInProcess - carried <= 0;
}

void TutorialTarget::UpdateCanComplete() {
    if (IsSubTask) {
        CheckInteractableObjects();
        return;
    }
    CanComplete = true;
    for (const InventoryResourceBuild& item : Needs().inventoryItems) {
        if (CarriesEnoughOf(item)) continue;
        CanComplete = false;
        // The first item in list order that falls short is the one the arrow leads to. The value
        // means something only while CanComplete is false.
        NeedResourceType = item.ResourceType;
        break;
    }
    CheckInteractableObjects();
}

bool TutorialTarget::SubTasksCompleted() const {
    // Also true for a target without steps, which is how CurrentTargetOf knows to return the
    // target itself.
    return std::none_of(TutorialSubtasks.begin(), TutorialSubtasks.end(),
                        [](const TutorialTarget* t) { return t && !t->IsComplete; });
}

TutorialTarget* TutorialTarget::GetCurrencySubTaskTarget() const {
    return CurrentTargetOf(TutorialSubtasks, false);
}

Node* TutorialTarget::PointNode() {
    return pointAt ? pointAt : &GetNode();
}

void TutorialTarget::CheckInteractableObjects() {
    const TutorialTarget* current =
        dependencyContainerSO ? dependencyContainerSO->Tutorial().GetCurrencyTarget() : nullptr;
    for (Node* object : interactableObjects) {
        if (!object) continue;
        const bool shown = object->ActiveSelf();
        // A marker goes up only for the current, unfinished target that can be completed. Right
        // after completion CanComplete may still be true and match a visible marker, so the second
        // branch is needed to take it down.
        if (shown != CanComplete) {
            object->SetActive(current == this && CanComplete && !IsComplete);
        } else if (shown && IsComplete) {
            object->SetActive(false);
        }
    }
}

}  // namespace eh
