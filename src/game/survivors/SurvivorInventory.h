#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/save/PlayerInventory.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class Survivor;

// A survivor's small backpack. Its size comes from the balance; a load never grows past what the
// survivor's storage still has room for (plus the one piece a stack at capacity still takes).
class SurvivorInventory : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Survivor* survivor = nullptr;
    int maxCapacity = 10;
    PlayerInventory inventoryItems;

    PlayerInventory& Items() { return inventoryItems; }
    const PlayerInventory& Items() const { return inventoryItems; }

    void AddResource(eh::ResourceType resourceType, int count);
    // False when the backpack held none of that resource.
    bool DropResource(eh::ResourceType resourceType, int dropCount);
    bool IsEmpty() const;
    bool IsFull() const;
    int TotalCount() const;

private:
    int BackpackSize() const;
    // Room left in the storage's stack of that resource.
    int RoomInStorage(eh::ResourceType resourceType) const;
};

}  // namespace eh
