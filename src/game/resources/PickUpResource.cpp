/*
 * Takes a resource in two steps: PickUp hides the node and launches a flight, and Arrived does the
 * paying, recording and slot release when the flight calls back. The reward record, found by world
 * and RewardID, is written on arrival and read back by Load, which runs when the node is enabled
 * and when player data is loaded.
 */
#include "game/resources/PickUpResource.h"

#include "engine/runtime/Node.h"
#include "game/ads/Metrica.h"
#include "game/core/DependencyContainer.h"
#include "game/core/FindedObjectUIEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/InventoryListEvents.h"
#include "game/resources/ResourcePoolController.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

void PickUpResource::PickUp(Node* pointPickUp) {
    // Destruct leaves the node inactive, so the ActiveSelf check stops a second touch from paying
    // twice while the flight is still under way.
    if (!canPickUp || !GetNode().ActiveSelf()) return;
    Destruct();
    if (ResourcePoolController::PlayResourceMoveAction.Empty()) {
        Arrived();  // nothing shows flights (tests, tools): the resource arrives at once
        return;
    }
    // The callback holds a bare this, so the component must outlive the flight.
    ResourcePoolController::PlayResourceMoveAction.Raise(
        GetNode().Position(), pointPickUp, ResourceType, [this] { Arrived(); }, true);
}

void PickUpResource::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { Load(); });
    Load();
}

void PickUpResource::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
}

// Null means there is nothing to record: a negative RewardID or no player data. The world is that
// of the enclosing LocationZones, or the player's ConcreteWorld outside one.
WorldRewardResources* PickUpResource::Records() const {
    if (RewardID < 0 || !playerStorageSO || !playerStorageSO->concretePlayerData) return nullptr;
    PlayerData& player = *playerStorageSO->concretePlayerData;
    const LocationZones* location = GetNode().GetComponentInParent<LocationZones>();
    const WorldType world = location ? location->WorldType : player.ConcreteWorld;
    return &player.GetCurrencyWorld(world).WorldRewardResources;
}

bool PickUpResource::IsTaken() const {
    const WorldRewardResources* records = Records();
    if (!records) return false;
    // Only looked up: a pick-up still lying there adds no record.
    for (const WorldRewardResource& record : records->worldRewardResources)
        if (record.ID == RewardID) return record.IsRewarded;
    return false;
}

void PickUpResource::Load() {
    if (IsTaken()) Destruct();
}

void PickUpResource::Arrived() {
    // The resource is added first so that the save and the reported count below both include it.
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        playerStorageSO->concretePlayerData->playerInventory.AddResource(ResourceType, 1);
    InventoryListEvents::ShowResourceMovementAction.Raise(ResourceType, 1);
    if (WorldRewardResources* records = Records()) {
        records->UpdateRewardInfo(RewardID, true);
        playerStorageSO->SavePlayer();
    }
    if (needMetrics && playerStorageSO && playerStorageSO->concretePlayerData) {
        PlayerData& player = *playerStorageSO->concretePlayerData;
        const LocationZones* location = GetNode().GetComponentInParent<LocationZones>();
        Metrica::CollectedResource(ResourceType, location ? location->WorldType : player.ConcreteWorld,
                                   player.playerInventory.GetResourceCount(ResourceType));
    }
    // The slot stays marked busy until here, so no new resource is put into it during the flight.
    FreeResourcePoint();
    if (ResourceType == ResourceType::Key) {
        if (TakeKeyAction) TakeKeyAction();
        FindedObjectUIEvents::ShowFindedObjectAction.Raise(ResourceType::Key, 1);
    }
    if (tutorialTarget && dependencyContainerSO)
        dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, 1);
}

}  // namespace eh
