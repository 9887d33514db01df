/*
 * Holds the list of tutorial targets and answers questions about it for the rest of the game.
 * Awake enters the controller in the dependency container and OnDestroy takes it out again. Which
 * target is current is worked out anew from the list at each call, and changes to a target are
 * passed on to the target itself, so no progress is stored here.
 */
#include "game/tutorial/TutorialController.h"

#include <algorithm>

#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/tutorial/TutorialTarget.h"

namespace eh {

void TutorialController::Awake() {
    if (!dependencyContainerSO) return;
    dependencyContainerSO->TutorialController = this;
    dependencyContainerSO->SetTutorial(this);
}

void TutorialController::OnDestroy() {
    if (!dependencyContainerSO) return;
    dependencyContainerSO->Forget(static_cast<const ITutorial*>(this));
    // Another controller may have registered since; its entry must stay.
    if (dependencyContainerSO->TutorialController == this)
        dependencyContainerSO->TutorialController = nullptr;
}

void TutorialController::AddTutorialTarget(TutorialTarget* target) {
    // The scene builder adds the chain and each target adds itself again in Start, so repeats are
    // expected and dropped.
    if (target && std::find(tutorialTargets.begin(), tutorialTargets.end(), target) == tutorialTargets.end())
        tutorialTargets.push_back(target);
}

int TutorialController::LastTutorials() const {
    return static_cast<int>(
        std::count_if(tutorialTargets.begin(), tutorialTargets.end(),
                      [](const TutorialTarget* t) { return t->Necessarily && !t->IsComplete; }));
}

bool TutorialController::TutorialIsComplite() const {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // An empty list has nothing left to do and so counts as complete.
    return LastTutorials() == 0 || (record && record->TutorialCompleted);
}

TutorialTarget* TutorialController::GetCurrencyTarget() const {
    return CurrentTargetOf(tutorialTargets, true);
}

bool TutorialController::IsBuildTask(const TutorialTarget* target) const {
    return target && target->TaskType == TaskType::Build;
}

int TutorialController::NeedLevel(const TutorialTarget* target) const {
    return target ? target->NeedLevel : 1;
}

bool TutorialController::IsComplete(const TutorialTarget* target) const {
    return target && target->IsComplete;
}

void TutorialController::CompleteTarget(TutorialTarget* target, bool complete) {
    if (target) target->CompleteTarget(complete);
}

void TutorialController::CompleteTarget(TutorialTarget* target, int amount) {
    // A delivery that arrives after completion is dropped, so it can't complete the target and
    // raise its events a second time.
    if (target && !target->IsComplete) target->CountDelivered(amount);
}

void TutorialController::InitNeedResources(TutorialTarget* target, const BuildUpgradeResources& price) {
    if (target) target->InitNeedResources(price);
}

Node* TutorialController::TargetNode(const TutorialTarget* target) const {
    // PointNode is not const but changes nothing in the target, so the cast is harmless.
    return target ? const_cast<TutorialTarget*>(target)->PointNode() : nullptr;
}

}  // namespace eh
