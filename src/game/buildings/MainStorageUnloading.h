#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/buildings/MainStorageStack.h"
#include "game/contracts/IMine.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class GameStorage;
class Build;
class ISurvivorWorker;

// The place where survivors unload at a main storage: one piece per resource kind per 0.1 s into
// the storage's stacks, kept in the world record.
class MainStorageUnloading : public Component, public IMine {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    eh::StorageType StorageType = eh::StorageType::None;
    Build* parentBuild = nullptr;
    std::vector<MainStorageStack> stacks;

    std::vector<ISurvivorWorker*> survivorsInRadius;

    // IMine: nothing to mine here.
    int StartMine(int, Node*, bool) override { return 0; }
    void Destruct() override {}
    void Restore() override {}

    void LoadData();
    void StartStorageWork();
    void RefreshData();
    bool IsFullStack(eh::ResourceType type) const;
    int GetLoaded(eh::ResourceType type) const;
    const std::vector<MainStorageStack>& Stacks() const { return stacks; }
    int Capacity() const;

    void SurvivorEntered(ISurvivorWorker* survivor);
    void SurvivorLeft(ISurvivorWorker* survivor);
    // One pass of the unloading routine.
    void UnloadPass();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Unloading();
    const MainStorageStack* StackOf(eh::ResourceType type) const;
    void HandOver(ISurvivorWorker& survivor);
    RoutineHandle unloading_;
};

}  // namespace eh
