/*
 * Runs a workbench from input pile to output stack. AddResource or StartWork starts the crafting
 * loop, which flies pieces into the machine, waits, then swaps them for a product that flies to
 * the output stack, where TakeCrafted collects it. resourceLoaded is the count that crafting goes
 * by, while ResourceStorage holds the pieces on show. RefreshData saves both sides, and products
 * still in flight count as held throughout.
 */
#include "game/buildings/Workbench.h"

#include <algorithm>
#include <memory>

#include "game/core/DependencyContainer.h"

#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/config/GameStorage.h"
#include "game/config/ResourcesStorage.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/ResourceFlight.h"
#include "game/resources/ResourceStack.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"

namespace eh {

// ---------------------------------------------------------------- life cycle and saving

void Workbench::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { LoadData(); });
    GameManagerEvents::LevelStartAction.Add(this, [this] { StartWork(); });
    PlayerStorage::ClearedGameDataAction.Add(this, [this] { DropAllData(); });
    // Starts from empty piles; LoadData fills them once the player's data has been loaded.
    ClearStacks();
    if (NeedsMaterialViewer) NeedsMaterialViewer->ShowDelayToCraft(false);
}

void Workbench::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
    PlayerStorage::ClearedGameDataAction.Remove(this);
}

// Besides emptying both stacks, this raises the generation, so products launched earlier find a
// different number when they land and are not added to the new piles.
void Workbench::ClearStacks() {
    if (ResourceStorage) ResourceStorage->Clear();
    if (CraftedResourceStorage) CraftedResourceStorage->Clear();
    productsInFlight_ = 0;
    ++pileGeneration_;
}

int Workbench::BuildLevel() const {
    return Build ? Build->BuildLevel : 0;
}

int Workbench::GetResourceCrafted() const {
    return CraftedResourceStorage ? CraftedResourceStorage->GetLoaded() : 0;
}

const Receipt* Workbench::GetReceipt() const {
    return resourcesStorageSO ? resourcesStorageSO->GetReceipt(BuildResource) : nullptr;
}

// Keeps the present need when there is no recipe. The floor of 1 stops a recipe count of 0 from
// letting the loop craft without using input.
void Workbench::RefreshReceipt() {
    const eh::Receipt* receipt = GetReceipt();
    if (receipt && !receipt->NeedMaterials.empty())
        needForOneResource = std::max(1, receipt->NeedMaterials.front().Count);
}

eh::ResourceType Workbench::NeededMaterial() const {
    const Receipt* receipt = GetReceipt();
    return receipt && !receipt->NeedMaterials.empty() ? receipt->NeedMaterials.front().ResourceType
                                                      : eh::ResourceType::None;
}

void Workbench::LoadData() {
    PlayerWorld* world = Build ? Build->World() : nullptr;
    // Both saved counts are read before RefreshData at the end writes the current ones back.
    resourceLoaded = world ? world->WorldWorkbenches.GetCollectedResourceForWorkbench(WorkbenchType) : 0;
    const int crafted = world ? world->WorldWorkbenches.GetCraftedResourceForWorkbench(WorkbenchType) : 0;
    ClearStacks();
    if (ResourceStorage) ResourceStorage->Init(resourceLoaded, MaxCapacity);
    if (CraftedResourceStorage) CraftedResourceStorage->Init(crafted, MaxCapacityStorage);
    RefreshData();
}

void Workbench::RefreshNeedsMaterialPanel() {
    // Done before the viewer check, so that a workbench without a panel still learns how many
    // pieces a product needs.
    RefreshReceipt();
    if (!NeedsMaterialViewer) return;
    NeedsMaterialViewer->Config(resourceLoaded, MaxCapacity);
    const Resource* product =
        resourcesStorageSO ? resourcesStorageSO->Resources.GetResource(BuildResource) : nullptr;
    if (product) NeedsMaterialViewer->SetIcon(product->Icon);
}

void Workbench::RefreshData() {
    RefreshNeedsMaterialPanel();
    // Saves the held total, not just the stack: 3 products on the stack and 1 in flight are stored
    // as 4, so a reload in mid-flight loses none.
    if (PlayerWorld* world = Build ? Build->World() : nullptr)
        world->WorldWorkbenches.UpdateWorkbenchData(WorkbenchType, resourceLoaded, ProductsHeld());
}

void Workbench::DropAllData() {
    resourceLoaded = 0;
    ClearStacks();
}

// Shows or hides the material panel alone; the crafting loop is not touched.
void Workbench::EnableWorkbench(bool enable) {
    if (NeedsMaterialViewer) NeedsMaterialViewer->GetNode().SetActive(enable);
}

// ---------------------------------------------------------------- input

void Workbench::AddResource(int count) {
    // Pieces above the capacity are dropped: with MaxCapacity 10, adding 5 to 8 gives 10. The
    // piece on the pile is added separately by AddVisualResource.
    resourceLoaded = std::min(MaxCapacity, resourceLoaded + count);
    RefreshData();
    // A running loop picks up the new count by itself; a second one would use up the same pieces
    // twice.
    if (!Crafting()) crafting_ = StartRoutine(CraftingRoutine());
}

void Workbench::AddVisualResource() {
    if (ResourceStorage) ResourceStorage->AddResourceToStorage(1);
}

// ---------------------------------------------------------------- crafting

void Workbench::StartWork() {
    // Replaces a loop that may already run. Input is deducted at the end of a cycle, so stopping
    // one midway uses up none.
    StopRoutine(crafting_);
    crafting_ = StartRoutine(CraftingRoutine());
}

// Products in flight have a place reserved: with room for 50, 49 on the stack and 1 on its way
// already block the next craft.
bool Workbench::CanCraft() const {
    return ProductsHeld() < MaxCapacityStorage;
}

// The result is in seconds, so the CraftingSpeed bonus is subtracted from the base: base 4 with
// bonus 1 gives 3. Without a game storage it is 4 seconds.
float Workbench::CraftingTime() const {
    if (!gameStorageSO) return 4.0f;
    const GameParameters& parameters = gameStorageSO->GameParameters();
    const WorkbenchBalance* balance = parameters.GetWorkbenchBalance(WorkbenchType);
    const float base = parameters.GetBasePropertyValue(PlayerPropertyType::CraftingSpeed);
    return base -
           (balance ? balance->GetPropertyValue(PlayerPropertyType::CraftingSpeed, BuildLevel()) : 0.0f);
}

Routine Workbench::CraftingRoutine() {
    RefreshReceipt();
    // An odd piece short of a product waits on the pile for the next one.
    while (resourceLoaded > 0 && resourceLoaded >= needForOneResource) {
        // With a full output the loop stays alive and looks again every tenth of a second, so
        // crafting resumes soon after the hero takes products.
        if (!CanCraft()) {
            if (NeedsMaterialViewer) NeedsMaterialViewer->ShowDelayToCraft(false);
            co_await RealSeconds(0.1f);
            continue;
        }
        if (NeedsMaterialViewer) NeedsMaterialViewer->ShowDelayToCraft(true);
        const float t = CraftingTime();
        if (NeedsMaterialViewer) NeedsMaterialViewer->SetDelayToCrafting(t, t);
        FlyInputToMachine(t);
        // The animation starts when a piece lands, not at launch, so the cycle lasts half a second
        // longer than the time given to it: 4.5 seconds for a time of 4.
        co_await RealSeconds(t + 0.5f);
        CraftResource();
    }
    if (NeedsMaterialViewer) NeedsMaterialViewer->ShowDelayToCraft(false);
}

// Every piece one product uses flies into the machine; the first to arrive starts the animation.
void Workbench::FlyInputToMachine(float craftingTime) {
    Node* from = ResourceStorage ? ResourceStorage->GetFreePointForAdd() : nullptr;
    const glm::vec3 start = from ? from->Position() : GetNode().Position();
    // Shared by the landing callbacks, which run after this method has returned, so the flag can't
    // be a plain local.
    auto started = std::make_shared<bool>(false);
    for (int piece = 0; piece < needForOneResource; ++piece)
        ResourceFlight::Fly(NeededMaterial(), start, PointLoadResource, [this, craftingTime, started] {
            if (*started) return;
            *started = true;
            StartCrafting(craftingTime);
        });
}

void Workbench::CraftResource() {
    EndCrafting(true);
    if (ResourceStorage) ResourceStorage->RemoveResource(needForOneResource);
    resourceLoaded = std::max(0, resourceLoaded - needForOneResource);
    // Comes before RefreshData so that the save sees the new product together with the spent
    // input. With 3 pieces, a need of 2 and 5 products, it stores 1 and 6.
    FlyProductToStack();
    RefreshData();
}

void Workbench::FlyProductToStack() {
    Node* slot = CraftedResourceStorage ? CraftedResourceStorage->GetFreePointForAdd() : nullptr;
    const glm::vec3 from = PointCraftedResource ? PointCraftedResource->Position() : GetNode().Position();
    ++productsInFlight_;
    // The callback compares this copy with the generation at landing, and gives up if the piles
    // were cleared or reloaded meanwhile.
    const int generation = pileGeneration_;
    ResourceFlight::Fly(BuildResource, from, slot, [this, generation] {
        if (generation != pileGeneration_) return;
        // The product moves from the flight count to the stack, so the held total stays the same.
        productsInFlight_ = std::max(0, productsInFlight_ - 1);
        if (CraftedResourceStorage) CraftedResourceStorage->AddResourceToStorage(1);
        RefreshData();
    });
}

// ---------------------------------------------------------------- output

int Workbench::TakeCrafted() {
    const int crafted = GetResourceCrafted();
    PlayerInventory* inventory = InventoryOf(playerStorageSO);
    // A count above 0 also proves that CraftedResourceStorage is set, which the lines below rely
    // on. Without an inventory the products stay where they are.
    if (crafted <= 0 || !inventory) return 0;
    // Read before the stack is cleared, since the flights start from these places.
    const auto positions = CraftedResourceStorage->LoadedPositions();
    // Limits the flights shown, not the amount: of 12 products 5 fly, yet all 12 enter the
    // inventory.
    const int shown = std::min(crafted, 5);
    for (int i = 0; i < shown; ++i)
        ResourceFlight::Fly(BuildResource, positions[i], dependencyContainerSO->Hero().BackpackPoint());
    // Clears this stack alone and leaves the generation as it is, so products still in flight land
    // and can be taken later.
    CraftedResourceStorage->Clear();
    inventory->AddResource(BuildResource, crafted);
    RefreshData();
    return crafted;
}

void Workbench::FixedUpdate() {
    // While the hero stays in range this runs on each fixed step; with nothing on the stack
    // TakeCrafted returns early.
    if (!collectByTouch || !PointCraftedResource) return;
    Node* hero = dependencyContainerSO->Hero().HeroNode();
    const bool near =
        hero && glm::distance(hero->Position(), PointCraftedResource->Position()) < collectDistance;
    if (near) TakeCrafted();
}

}  // namespace eh
