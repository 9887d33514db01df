#include "game/survivors/SurvivorTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/core/Tags.h"
#include "game/survivors/Survivor.h"
#include "game/world/LocationZones.h"

namespace eh {

bool SurvivorTrigger::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

void SurvivorTrigger::OnEnable() {
    // A re-arm cut short by hiding the survivor must not leave it unable to touch a mine again.
    if (trigger) trigger->SetEnabled(true);
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay) { UpdateTrigger(); });
}

void SurvivorTrigger::OnDisable() {
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
}

void SurvivorTrigger::UpdateTrigger() {
    if (!trigger || !GetNode().ActiveInHierarchy()) return;
    StopRoutine(reArm_);
    reArm_ = StartRoutine(ReArm());
}

Routine SurvivorTrigger::ReArm() {
    trigger->SetEnabled(false);
    co_await Seconds(kReArmSeconds);
    trigger->SetEnabled(true);
}

void SurvivorTrigger::Touch(Collider& other) {
    if (!InGame() || !survivor || other.GetNode().tag != Tags::Mine()) return;
    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    IMine* mine = location ? location->MineObjects.GetMineObject(&other) : nullptr;
    if (mine && mine == survivor->GetAgentTarget() && !mine->Destructed) survivor->StartMine();
}

void SurvivorTrigger::OnTriggerStay(Collider& other) {
    // A survivor already at work keeps its swing; one that stands at its new target starts.
    if (survivor && !survivor->IsMining()) Touch(other);
}

}  // namespace eh
