#pragma once

#include "engine/runtime/Component.h"
#include "game/contracts/DropRhythm.h"
#include "game/contracts/IDrop.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class Workbench;
class Build;
class Collider;
class Node;

// A workbench's input: while the hero stands within 2 units with the joystick at rest, one piece of
// the recipe's first material leaves the backpack every 0.01 s and hops onto the input pile.
class DropPointMachine : public Component, public IDrop, private DropReceiver {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    eh::Workbench* workbench = nullptr;
    eh::Build* build = nullptr;
    Node* transformCalculationDrop = nullptr;
    Collider* tirggerCollider = nullptr;
    Node* playerTransform = nullptr;

    void Init() override;
    void StartDrop() override;
    void StopDrop() override;
    bool DropRunning() const { return rhythm_.Running(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 DropReferencePoint() const override;
    Node* DropFlightTarget() override;
    int DropNeedCount() const override { return 1; }
    DropNeed DropNeedAt(int index) const override;
    void BookDrop(int index, int count) override;
    void DropArrived(int index, int count) override;
    int HostLevel() const;

    DropRhythm rhythm_;
};

}  // namespace eh
