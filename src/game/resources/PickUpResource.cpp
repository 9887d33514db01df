#include "game/resources/PickUpResource.h"

#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/core/FindedObjectUIEvents.h"
#include "game/resources/ResourcePoolController.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void PickUpResource::PickUp(Node* pointPickUp) {
    if (!canPickUp || !GetNode().ActiveSelf()) return;
    Destruct();
    if (ResourcePoolController::PlayResourceMoveAction.Empty()) {
        Arrived();  // nothing shows flights (tests, tools): the resource arrives at once
        return;
    }
    ResourcePoolController::PlayResourceMoveAction.Raise(
        GetNode().Position(), pointPickUp, ResourceType, [this] { Arrived(); }, true);
}

void PickUpResource::Arrived() {
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        playerStorageSO->concretePlayerData->playerInventory.AddResource(ResourceType, 1);
    // The collected-resource analytics line belongs to the analytics code (needMetrics).
    FreeResourcePoint();
    if (ResourceType == ResourceType::Key) {
        if (TakeKeyAction) TakeKeyAction();
        FindedObjectUIEvents::ShowFindedObjectAction.Raise(ResourceType::Key, 1);
    }
    if (tutorialTarget && dependencyContainerSO)
        dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, 1);
}

}  // namespace eh
