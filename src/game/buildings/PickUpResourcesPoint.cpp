/*
 * Empties a main storage into the hero's inventory when the player's collider enters. Each
 * non-empty stack shows its flights, is cleared, credited and announced in turn, and the storage
 * is refreshed once at the end.
 */
#include "game/buildings/PickUpResourcesPoint.h"
#include "game/core/InventoryListEvents.h"
#include "game/save/PlayerStorage.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ResourceFlight.h"
#include "game/core/Tags.h"
#include "game/resources/ResourceStack.h"
#include "game/save/PlayerInventory.h"

namespace eh {

int PickUpResourcesPoint::PickUp() {
    if (!mainStorageUnloading) return 0;
    PlayerInventory* inventory = InventoryOf(playerStorageSO);
    Node* package = dependencyContainerSO->Hero().BackpackPoint();
    int flights = 0;
    for (const auto& stack : mainStorageUnloading->Stacks()) {
        if (!stack.ResourceStorage) continue;
        // The positions are copied before Clear empties the stack; their number is also the amount
        // credited.
        const auto positions = stack.ResourceStorage->LoadedPositions();
        const int n = static_cast<int>(positions.size());
        if (n == 0) continue;
        // Limits only the flights drawn: the inventory and the event below still get the full n,
        // without waiting for a landing.
        const int shown = DependencyContainer::GetDropCount(n, n);
        for (int i = 0; i < shown; ++i)
            ResourceFlight::Fly(stack.ResourceType, positions[i], package);
        flights += shown;
        stack.ResourceStorage->Clear();
        if (inventory) inventory->AddResource(stack.ResourceType, n);
        InventoryListEvents::ShowResourceMovementAction.Raise(stack.ResourceType, n);
    }
    mainStorageUnloading->RefreshData();
    return flights;
}

void PickUpResourcesPoint::OnTriggerEnter(Collider& other) {
    if (other.GetNode().tag != Tags::Player()) return;
    PickUp();
}

}  // namespace eh
