/*
 * Keeps what a survivor carries and moves its state along: a stack that reaches its limit sends it
 * to unload, and one that runs out sends it back to mining. The limit combines the backpack size
 * with the room left in the survivor's storage.
 */
#include "game/survivors/SurvivorInventory.h"

#include <algorithm>

#include "game/buildings/MainStorageUnloading.h"
#include "game/config/GameStorage.h"
#include "game/survivors/Survivor.h"

namespace eh {

int SurvivorInventory::BackpackSize() const {
    if (!gameStorageSO) return maxCapacity;
    // The cast cuts off fractions, so a balance value of 10.9 gives 10 places.
    return static_cast<int>(gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
        PlayerPropertyType::SurvivorBackpackSize));
}

int SurvivorInventory::RoomInStorage(eh::ResourceType resourceType) const {
    const MainStorageUnloading* storage = survivor ? survivor->mainStorageUnloading : nullptr;
    // Without a storage the backpack size stands in for the room.
    if (!storage) return maxCapacity;
    return storage->Capacity() - storage->GetLoaded(resourceType);
}

void SurvivorInventory::AddResource(eh::ResourceType resourceType, int count) {
    // Refreshed on each add, and IsFull relies on the value stored here.
    maxCapacity = BackpackSize();
    const int room = RoomInStorage(resourceType);
    InventoryItem* item = inventoryItems.Find(resourceType);
    if (item) {
        const int grown = item->Count + count;
        if (grown > room + 1)
            item->Count = room + 1;
        else
            item->Count = std::min(grown, maxCapacity);
    } else {
        inventoryItems.inventoryItems.push_back(InventoryItem(resourceType, count));
        item = &inventoryItems.inventoryItems.back();
    }
    // With room 4 and size 10 the limit is 5: holding 3 and adding 3 is cut to 5, which starts the
    // walk home.
    const int limit = room < maxCapacity ? room + 1 : maxCapacity;
    if (item->Count >= limit && survivor)
        survivor->ChangeState(item->Count > 0 ? SurvivorState::UnLoading : SurvivorState::Fireplace);
}

bool SurvivorInventory::DropResource(eh::ResourceType resourceType, int dropCount) {
    InventoryItem* item = inventoryItems.Find(resourceType);
    if (!item) return false;
    item->Count -= dropCount;
    if (item->Count <= 0) {
        // The entry stays in the list with a count of zero, so later calls for that resource still
        // find it and return true.
        item->Count = 0;
        if (survivor) survivor->ChangeState(SurvivorState::Mine);
    }
    return true;
}

int SurvivorInventory::TotalCount() const {
    int total = 0;
    for (const InventoryItem& item : inventoryItems.inventoryItems)
        total += item.Count;
    return total;
}

bool SurvivorInventory::IsEmpty() const {
    return TotalCount() == 0;
}

bool SurvivorInventory::IsFull() const {
    // Compares all resources together, while AddResource limits a single stack: 6 wood and 4 rock
    // fill 10 places though neither stack is at its limit.
    return TotalCount() >= maxCapacity;
}

}  // namespace eh
