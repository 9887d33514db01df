#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;

class ResourcesStorage;
class PlayerStorage;
class GameStorage;
class Build;
class NeedsMaterialViewer;
class ResourceStack;
class Node;
struct Receipt;

// Turns one resource into another on a timed cycle: input pieces wait on a pile, each takes a
// crafting time that shrinks with the host building's level, and products go onto an output stack
// from which the hero takes them. Crafting pauses while the output stack is full.
class Workbench : public Component {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    eh::WorkbenchType WorkbenchType = eh::WorkbenchType::BalkMachine;
    eh::ResourceType BuildResource = eh::ResourceType::Balk;
    int MaxCapacity = 10;
    int MaxCapacityStorage = 50;
    // Input pieces used per product; the recipe's count of its first material when there is a recipe.
    int needForOneResource = 1;
    eh::Build* Build = nullptr;
    class NeedsMaterialViewer* NeedsMaterialViewer = nullptr;
    Node* PointLoadResource = nullptr;
    Node* PointCraftedResource = nullptr;
    ResourceStack* ResourceStorage = nullptr;
    ResourceStack* CraftedResourceStorage = nullptr;
    // Until the output stack's slots carry pick-ups, the hero takes the products by coming this close.
    float collectDistance = 1.6f;
    bool collectByTouch = true;

    // Run time
    int resourceLoaded = 0;

    int GetResourceLoaded() const { return resourceLoaded; }
    int GetResourceCrafted() const;
    // Products made and on their way to the output stack; they count against its capacity.
    int ProductsInFlight() const { return productsInFlight_; }
    const Receipt* GetReceipt() const;
    // Reads the recipe of the product and how many pieces one product uses.
    void RefreshReceipt();
    eh::ResourceType NeededMaterial() const;

    void AddResource(int count);
    bool CanAdd() const { return resourceLoaded < MaxCapacity; }
    void AddVisualResource();
    void LoadData();
    void StartWork();
    void DropAllData();
    void RefreshData();
    void RefreshNeedsMaterialPanel();
    bool CanCraft() const;
    void CraftResource();
    void EnableWorkbench(bool enable);
    float CraftingTime() const;
    bool Crafting() const { return IsRoutineRunning(crafting_); }
    // Moves every product on the output stack into the hero's backpack.
    int TakeCrafted();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

protected:
    virtual void StartCrafting(float /*duration*/) {}
    virtual void EndCrafting(bool /*succefully*/) {}
    int BuildLevel() const;

private:
    Routine CraftingRoutine();
    void ClearStacks();
    void FlyInputToMachine(float craftingTime);
    void FlyProductToStack();
    // Products held: on the stack and in flight to it.
    int ProductsHeld() const { return GetResourceCrafted() + productsInFlight_; }
    RoutineHandle crafting_;
    int productsInFlight_ = 0;
    // Flights launched before the piles were last cleared or reloaded land nowhere.
    int pileGeneration_ = 0;
};

}  // namespace eh
