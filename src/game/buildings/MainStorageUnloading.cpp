#include "game/buildings/MainStorageUnloading.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/buildings/ISurvivorWorker.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/ResourceFlight.h"
#include "game/resources/ResourceStack.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

void MainStorageUnloading::Awake() {
    ResourceTransform = &GetNode();
    ZoneParent = GetNode().GetComponentInParent<Zone>();
}

void MainStorageUnloading::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { LoadData(); });
    GameManagerEvents::LevelStartAction.Add(this, [this] { StartStorageWork(); });
    if (dependencyContainerSO && dependencyContainerSO->InGame) StartStorageWork();
}

void MainStorageUnloading::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
    StopRoutine(unloading_);
}

int MainStorageUnloading::Capacity() const {
    if (!gameStorageSO || !parentBuild) return 0;
    return static_cast<int>(gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
        parentBuild->BuildType, PlayerPropertyType::CapacitySize));
}

void MainStorageUnloading::LoadData() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyWorld)
        dependencyContainerSO->CurrencyWorld->Storages.AddStorage(StorageType, this);
    PlayerWorld* world = parentBuild ? parentBuild->World() : nullptr;
    const int capacity = Capacity();
    for (auto& stack : stacks) {
        const int loaded =
            world ? world->SurvivourStorages.GetCollectedResourceMainStorage(StorageType, stack.ResourceType)
                  : 0;
        if (stack.ResourceStorage) stack.ResourceStorage->Init(loaded, capacity);
    }
}

void MainStorageUnloading::RefreshData() {
    PlayerWorld* world = parentBuild ? parentBuild->World() : nullptr;
    const int capacity = Capacity();
    for (auto& stack : stacks) {
        if (!stack.ResourceStorage) continue;
        if (gameStorageSO) stack.ResourceStorage->ChangeCapacity(capacity);
        if (world)
            world->SurvivourStorages.SetCollectedResourceMainStorage(StorageType, stack.ResourceType,
                                                                     stack.ResourceStorage->GetLoaded());
    }
}

const MainStorageStack* MainStorageUnloading::StackOf(eh::ResourceType type) const {
    for (const auto& stack : stacks)
        if (stack.ResourceType == type && stack.ResourceStorage) return &stack;
    return nullptr;
}

bool MainStorageUnloading::IsFullStack(eh::ResourceType type) const {
    const MainStorageStack* stack = StackOf(type);
    if (!stack) return true;
    return stack->ResourceStorage->GetLoaded() > stack->ResourceStorage->StorageCapacity();
}

int MainStorageUnloading::GetLoaded(eh::ResourceType type) const {
    const MainStorageStack* stack = StackOf(type);
    return stack ? stack->ResourceStorage->GetLoaded() : 0;
}

// ---------------------------------------------------------------- survivors

void MainStorageUnloading::SurvivorEntered(ISurvivorWorker* survivor) {
    if (std::find(survivorsInRadius.begin(), survivorsInRadius.end(), survivor) == survivorsInRadius.end())
        survivorsInRadius.push_back(survivor);
}

void MainStorageUnloading::SurvivorLeft(ISurvivorWorker* survivor) {
    std::erase(survivorsInRadius, survivor);
}

void MainStorageUnloading::OnTriggerEnter(Collider& other) {
    if (auto* survivor = other.GetNode().GetComponent<ISurvivorWorker>()) SurvivorEntered(survivor);
}

void MainStorageUnloading::OnTriggerExit(Collider& other) {
    if (auto* survivor = other.GetNode().GetComponent<ISurvivorWorker>()) SurvivorLeft(survivor);
}

void MainStorageUnloading::StartStorageWork() {
    StopRoutine(unloading_);
    unloading_ = StartRoutine(Unloading());
}

Routine MainStorageUnloading::Unloading() {
    while (true) {
        co_await RealSeconds(0.1f);
        UnloadPass();
    }
}

void MainStorageUnloading::UnloadPass() {
    if (!MineBuild || MineBuild->BuildLevel <= 0) return;
    const std::vector<ISurvivorWorker*> survivors = survivorsInRadius;
    for (ISurvivorWorker* survivor : survivors) {
        HandOver(*survivor);
        Node* node = survivor->WorkerNode();
        if (node && glm::distance(node->Position(), GetNode().Position()) > 2.0f) SurvivorLeft(survivor);
    }
}

void MainStorageUnloading::HandOver(ISurvivorWorker& survivor) {
    PlayerInventory& inventory = survivor.WorkerInventory();
    const std::vector<InventoryItem> items = inventory.inventoryItems;
    for (const InventoryItem& item : items) {
        const MainStorageStack* stack = StackOf(item.ResourceType);
        if (!stack) continue;
        if (IsFullStack(item.ResourceType)) {
            if (item.Count > 0) survivor.Lost(item.ResourceType, item.Count);
            inventory.DropResource(item.ResourceType, item.Count);
            survivor.ReturnToMine();
            continue;
        }
        if (item.Count <= 0) continue;
        Node* slot = stack->ResourceStorage->GetFreePointForAdd();
        if (!slot) continue;
        inventory.DropResource(item.ResourceType, 1);
        Node* from = survivor.WorkerPackagePoint();
        ResourceStack* target = stack->ResourceStorage;
        const eh::ResourceType type = item.ResourceType;
        ISurvivorWorker* worker = &survivor;
        ResourceFlight::Fly(type, from ? from->Position() : GetNode().Position(), slot,
                            [this, target, worker, type] {
                                target->AddResourceToStorage(1);
                                worker->Unloaded(type, 1);
                                RefreshData();
                            });
    }
}

}  // namespace eh
