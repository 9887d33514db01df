/*
 * Keeps an arrow at the hero and turns it towards a chosen node. A repeating check picks that
 * node: the current target's own place when the target can be completed or is a step, otherwise a
 * mine or another spot for the resource it lacks. LateUpdate reads the result from
 * currencyTargetTransform each frame and hides the model while that or playerTransform is null.
 * The lit ring belongs to currencyMine, so ForgetMine has to run before that pointer changes to
 * another mine.
 */
#include "game/tutorial/PlayerTutorialArrow.h"

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/LocationZones.h"

namespace eh {

void PlayerTutorialArrow::Start() {
    if (dependencyContainerSO) dependencyContainerSO->PlayerTutorialArrow = this;
    if (arrowContainer) arrowContainer->SetActive(false);
}

void PlayerTutorialArrow::OnEnable() {
    GameManagerEvents::LevelStartAction.Add(this, [this] { LevelStarted(); });
    if (InGame()) StartChecker();
}

void PlayerTutorialArrow::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    // The ring is switched on at the mine, so it would stay lit after the arrow is disabled.
    ForgetMine();
}

bool PlayerTutorialArrow::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

void PlayerTutorialArrow::LevelStarted() {
    if (dependencyContainerSO) dependencyContainerSO->PlayerTutorialArrow = this;
    ApplyWorldColour();
    RefreshTarget();
    StartChecker();
}

void PlayerTutorialArrow::ApplyWorldColour() {
    if (!gameStorageSO || !dependencyContainerSO || !dependencyContainerSO->CurrencyWorld || !arrowContainer)
        return;
    const WorldSetting* setting =
        gameStorageSO->GetWorldSettings(dependencyContainerSO->CurrencyWorld->WorldType);
    if (!setting) return;
    for (Primitive* part : arrowContainer->GetComponentsInChildren<Primitive>(true))
        part->color = setting->TutorialArrowColor;
}

void PlayerTutorialArrow::RefreshTarget() {
    if (!dependencyContainerSO) return;
    // The hero's node is taken even outside the game; the target below is read in the game only.
    playerTransform = dependencyContainerSO->Hero().HeroNode();
    if (!InGame()) return;
    TutorialTarget* current = dependencyContainerSO->Tutorial().GetCurrencyTarget();
    CurrencyTarget = current;
    currencyTargetTransform = current ? current->PointNode() : nullptr;
}

void PlayerTutorialArrow::StartChecker() {
    // Both OnEnable and LevelStarted come here; without the stop two check loops would run side by
    // side.
    StopRoutine(checker_);
    checker_ = StartRoutine(CheckRoutine());
}

Routine PlayerTutorialArrow::CheckRoutine() {
    while (true) {
        // Outside the game the loop keeps waiting without checking, so it need not be started
        // again when play resumes.
        if (InGame()) CheckTarget();
        co_await RealSeconds(checkPeriod);
    }
}

void PlayerTutorialArrow::ForgetMine() {
    if (currencyMine) currencyMine->EnableCircleTarget(false);
    currencyMine = nullptr;
}

void PlayerTutorialArrow::CheckTarget() {
    if (!dependencyContainerSO) return;
    TutorialTarget* current = dependencyContainerSO->Tutorial().GetCurrencyTarget();
    if (current != CurrencyTarget) RefreshTarget();
    if (!current) {
        currencyTargetTransform = nullptr;
        ForgetMine();
        return;
    }
    // The HUD's refresh cycle re-checks the target too; the arrow does not wait for it.
    current->UpdateCanComplete();
    // UpdateCanComplete leaves CanComplete alone for a step, so a step is never sent looking for a
    // resource.
    if (current->CanComplete || current->IsSubTask) {
        ForgetMine();
        notLocationTarget = false;
        // The transform may still be a mine from the time a resource was lacking. A step needs no
        // reset, as RefreshTarget set its place when it became current.
        if (!current->IsSubTask) currencyTargetTransform = current->PointNode();
        return;
    }
    PointAtLackingResource(*current);
}

void PlayerTutorialArrow::PointAtLackingResource(TutorialTarget& target) {
    LocationZones* world = dependencyContainerSO->CurrencyWorld;
    if (!world || !playerTransform) return;
    IMine* mine = world->MineObjects.GetMineObjectForSurvivor(playerTransform->Position(),
                                                              target.NeedResourceType, nullptr);
    // ForgetMine also nulls currencyMine, so the comparison below sees a new mine and lights its
    // ring once; for an unchanged mine both steps are skipped.
    if (mine != currencyMine) ForgetMine();
    if (mine && mine->ResourceTransform) {
        if (mine != currencyMine) mine->EnableCircleTarget(true);
        currencyMine = mine;
        currencyTargetTransform = mine->ResourceTransform;
        notLocationTarget = false;
        return;
    }
    Node* elsewhere = world->NotLocationResources.GetNotLocationResource(target.NeedResourceType);
    // When no other place is known either, the arrow keeps its former goal.
    if (elsewhere) currencyTargetTransform = elsewhere;
    notLocationTarget = elsewhere != nullptr;
}

bool PlayerTutorialArrow::ArrowShown() const {
    return arrowContainer && arrowContainer->ActiveSelf();
}

void PlayerTutorialArrow::LateUpdate() {
    if (!arrowContainer) return;
    // Height is ignored, so a goal above or below the hero counts by its ground distance. At
    // exactly hideDistance the arrow is already hidden.
    const bool far = currencyTargetTransform && playerTransform &&
                     glm::distance(glm::vec2(playerTransform->Position().x, playerTransform->Position().z),
                                   glm::vec2(currencyTargetTransform->Position().x,
                                             currencyTargetTransform->Position().z)) > hideDistance;
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!far || !InGame()) {
        arrowContainer->SetActive(false);
        return;
    }
    arrowContainer->SetActive(!record || record->ActiveTutorialArrow);
    const float dt = Time::deltaTime;
    const glm::vec3 at = GetNode().Position();
    // Covers a share of the remaining way each frame: at dt 0.02 the factor is 0.5, and from 0.04
    // on the clamp makes it 1, so a slow frame can't overshoot the hero.
    GetNode().SetPosition(at + (playerTransform->Position() - at) * std::clamp(dt * 25.0f, 0.0f, 1.0f));
    glm::vec3 toward = currencyTargetTransform->Position() - GetNode().Position();
    toward.y = 0.0f;
    // Right above the goal there is no direction to normalise, so the last heading stays.
    if (glm::length(toward) < 1e-4f) return;
    const glm::quat goal = LookRotation(glm::normalize(toward));
    GetNode().SetRotation(glm::slerp(GetNode().Rotation(), goal, std::clamp(dt * 5.0f, 0.0f, 1.0f)));
}

void PlayerTutorialArrow::PlayParticleArrow() {
    if (!arrowImage || !Tweens::Instance()) return;
    // Finishes a shake that is still running, so that quick repeats don't start from a half-shaken
    // scale; the callback then puts the scale back to exactly 1.
    Tweens::Complete(arrowImage);
    Tweens::ShakeScale(arrowImage, 0.5f, 1.0f, 10, 90.0f, true).OnComplete([image = arrowImage] {
        image->SetLocalScale(glm::vec3(1.0f));
    });
}

}  // namespace eh
