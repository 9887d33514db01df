#include "game/buildings/DropPointMachine.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/buildings/Workbench.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/resources/ResourceStack.h"
#include "game/world/LocationZones.h"

namespace eh {

void DropPointMachine::Awake() {
    if (!tirggerCollider) tirggerCollider = GetNode().GetComponent<Collider>();
    rhythm_.settings = DropRhythmSettings::Workbench();
}

void DropPointMachine::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { Init(); });
}

void DropPointMachine::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
}

void DropPointMachine::Init() {
    LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    if (location && tirggerCollider) location->DropObjects.AddDropObject(this, tirggerCollider);
    if (dependencyContainerSO) playerTransform = dependencyContainerSO->Hero().HeroNode();
}

void DropPointMachine::StartDrop() {
    rhythm_.dependencyContainerSO = dependencyContainerSO;
    rhythm_.playerStorageSO = playerStorageSO;
    rhythm_.playerTransform = playerTransform;
    rhythm_.Start(*this, *this);
}

void DropPointMachine::StopDrop() {
    rhythm_.Stop();
}

glm::vec3 DropPointMachine::DropReferencePoint() const {
    return (transformCalculationDrop ? transformCalculationDrop : &GetNode())->Position();
}

Node* DropPointMachine::DropFlightTarget() {
    Node* slot =
        workbench && workbench->ResourceStorage ? workbench->ResourceStorage->GetFreePointForAdd() : nullptr;
    if (slot) return slot;
    if (workbench && workbench->PointLoadResource) return workbench->PointLoadResource;
    return workbench ? workbench->node() : node();
}

int DropPointMachine::HostLevel() const {
    const eh::Build* host = build ? build : workbench ? workbench->Build : nullptr;
    return host ? host->BuildLevel : 0;
}

DropNeed DropPointMachine::DropNeedAt(int) const {
    if (!workbench || HostLevel() <= 0 || !workbench->CanAdd()) return {};
    return {workbench->NeededMaterial(), workbench->MaxCapacity - workbench->GetResourceLoaded()};
}

void DropPointMachine::BookDrop(int, int count) {
    if (workbench) workbench->AddResource(count);
}

void DropPointMachine::DropArrived(int, int count) {
    if (!workbench) return;
    for (int i = 0; i < count; ++i)
        workbench->AddVisualResource();
}

}  // namespace eh
