#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/contracts/IDrop.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class Collider;
class DependencyContainer;
class PlayerStorage;
class StatusBar;
class MainGates;

// The wall's repair point: the hero stands still at it and pays, unit by unit, the repair price of
// every section that was broken when the level started; the last unit mends them all.
class FenceRepairer : public Component, public IDrop {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    StatusBar* statusBarBuild = nullptr;
    MainGates* gates = nullptr;
    std::vector<BuildUpgradeResources> buildUpgradeRepair;  // one broken section's price per gates level
    eh::WorldType worldType = eh::WorldType::Basic;
    BuildUpgradeResources resourcesSync;
    Collider* dropCollider = nullptr;

    // IDrop
    void Init() override;
    void StartDrop() override;
    void StopDrop() override;

    void UpdateData();
    void RepairFences();
    void SaveData();
    // One step of the delivery; true when the routine should stop.
    bool DeliverStep();

    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine DeliveryRoutine(FenceRepairer* self);
    struct PlayerGate* GateRecord() const;

    RoutineHandle delivery_;
};

}  // namespace eh
