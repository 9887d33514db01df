/*
 * Keeps a quest's state, done and key taken, in step with the player's record and the key's
 * pick-up. Enabling subscribes to the player-loaded event, which runs Init and then Load; a quest
 * enabled after that event runs them at once. The base Load copies the record into the fields, and
 * FinishLoad then sets up the pick-up from them. Later changes go through ChangeQuestStatus or
 * EquipmentKey, and both save.
 */
#include "game/quests/Quest.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "game/ads/AdManager.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/quests/QuestKeyMotion.h"
#include "game/resources/PickUpResource.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

eh::QuestType Quest::TypeOf(const Quest* quest) {
    return quest->QuestType;
}

LocationZones* Quest::Location() const {
    return LocationZones::LocationOf(GetNode(), dependencyContainerSO);
}

bool Quest::PlayerRecordReady() const {
    return playerStorageSO && playerStorageSO->concretePlayerData;
}

// Null until the player's data is there, so callers must check. The lookup is by world and quest
// type, so two quests of one type in one world share a record.
WorldQuest* Quest::Record() const {
    if (!PlayerRecordReady()) return nullptr;
    return &playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType).WorldQuests.GetQuestData(
        QuestType);
}

void Quest::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { InitAndLoad(); });
    if (pickUpResource) pickUpResource->TakeKeyAction = [this] { EquipmentKey(); };
    if (spinsKeyAtLevelStart) GameManagerEvents::LevelStartAction.Add(this, [this] { PlayAnimationKey(); });
    // Runs before the late load below, so that a kind's own subscriptions are in place when its
    // Load runs.
    OnQuestEnable();
    // Woken in play (its zone has just opened): the player's record is already there.
    if (dependencyContainerSO && dependencyContainerSO->LocationLoaded && PlayerRecordReady()) InitAndLoad();
}

void Quest::OnDisable() {
    OnQuestDisable();
    // The handlers hold a bare this pointer, so they must not stay subscribed once the quest is
    // disabled.
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
    if (pickUpResource) pickUpResource->TakeKeyAction = nullptr;
}

void Quest::InitAndLoad() {
    Init();
    Load();
}

void Quest::Init() {
    LocationZones* location = Location();
    if (!location) return;
    // Set before AddQuest, so that the registry can read a quest's type by the time it is given
    // one.
    location->LocationQuests.typeOf = &Quest::TypeOf;
    location->LocationQuests.AddQuest(this);
}

void Quest::Load() {
    WorldQuest* record = Record();
    if (!record) return;
    IsCompleted = record->IsCompleted;
    TakeKey = record->TakeKey;
    if (IsCompleted && pickUpResource && pickUpResource->tutorialTarget && dependencyContainerSO)
        dependencyContainerSO->Tutorial().CompleteTarget(pickUpResource->tutorialTarget, true);
    // Nothing to restore when the record has no list, or holds this quest's own list, whose counts
    // are already current.
    if (!record->ResourcesCollection || record->ResourcesCollection == BuildUpgradeResources) return;
    for (const InventoryResourceBuild& saved : record->ResourcesCollection->inventoryItems)
        for (InventoryResourceBuild& entry : BuildUpgradeResources->inventoryItems)
            if (entry.ResourceType == saved.ResourceType) {
                // Keeps the restored count within the price: with a Count of 10, a saved 14
                // becomes 10 and a saved -1 becomes 0.
                entry.CollectedCount = std::clamp(saved.CollectedCount, 0, entry.Count);
                entry.CollectedCountInProcess = entry.CollectedCount;
                break;
            }
}

void Quest::Save() {
    if (!PlayerRecordReady()) return;
    playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType).WorldQuests.SaveQuestData(
        QuestType, IsCompleted, TakeKey, BuildUpgradeResources);
    playerStorageSO->SavePlayer();
}

void Quest::ChangeQuestStatus(bool completed) {
    IsCompleted = completed;
    Save();
    ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                                       ParticleType::QuestCageOpenDoor);
}

void Quest::EquipmentKey() {
    // Taking the key also completes the quest, which is how the bridge quest gets done, having no
    // completion step of its own.
    IsCompleted = true;
    TakeKey = true;
    Save();
    // TakeKey is already true, so this call clears the rotation trigger instead of setting it.
    PlayAnimationKey();
    AdManager::ShowAD("nat");
}

void Quest::PlayAnimationKey() {
    if (!keyAnimator) return;
    const bool waiting = pickUpResource && pickUpResource->GetNode().ActiveSelf() && !TakeKey;
    if (waiting)
        keyAnimator->animator.SetTrigger(QuestKeyMotion::RotationKey());
    else
        keyAnimator->animator.ResetTrigger(QuestKeyMotion::RotationKey());
}

void Quest::MakeKeyTakeable() {
    if (pickUpResource) pickUpResource->canPickUp = true;
}

void Quest::RefreshKeyTrigger() {
    if (pickUpResource) pickUpResource->UpdateTriger();
}

void Quest::FinishLoad(bool keyTakeable) {
    if (!pickUpResource) return;
    pickUpResource->canPickUp = keyTakeable;
    // A taken key is gone for good: its pick-up must not pay a second key.
    pickUpResource->GetNode().SetActive(!TakeKey);
}

int Quest::TotalCount() const {
    int total = 0;
    for (const InventoryResourceBuild& entry : BuildUpgradeResources->inventoryItems)
        total += entry.Count;
    return total;
}

int Quest::CollectedTotal() const {
    int total = 0;
    for (const InventoryResourceBuild& entry : BuildUpgradeResources->inventoryItems)
        total += entry.CollectedCount;
    return total;
}

}  // namespace eh
