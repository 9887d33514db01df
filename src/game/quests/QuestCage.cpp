/*
 * Opens the cage once the deliveries add up to the price. Each delivery refreshes the bar and,
 * when that reports nothing left, goes on to UpdateCage, which saves and then opens or closes the
 * door. Both of those just set a target rotation, and Update turns the door towards it while the
 * game runs.
 */
#include "game/quests/QuestCage.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/resources/PickUpResource.h"

namespace eh {

void QuestCage::Awake() {
    doorOpen_ = false;
    doorTarget_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (boxColliderCage) boxColliderCage->SetEnabled(true);
}

void QuestCage::Update() {
    if (!doorCage || !dependencyContainerSO || !dependencyContainerSO->InGame) return;
    // A share of the remaining turn, so the door slows as it nears the target: a frame of 0.02
    // seconds covers a tenth. The clamp stops a long frame from overshooting.
    const float t = std::clamp(5.0f * Time::deltaTime, 0.0f, 1.0f);
    doorCage->SetLocalRotation(glm::slerp(doorCage->LocalRotation(), doorTarget_, t));
}

void QuestCage::Delivered() {
    RefreshBar();
    if (statusBar ? statusBar->EmptyResources : IsEmptyEntry(*BuildUpgradeResources)) UpdateCage();
    FinishDeliveryStep();
}

void QuestCage::StartDrop() {
    if (IsCompleted) return;
    Log::Info("Start Drop");
    QuestDelivery::StartDrop();
}

void QuestCage::UpdateCage() {
    Save();
    // Compares sums over the whole list, so a quest without a price has 0 of 0 and is completed at
    // once.
    if (CollectedTotal() >= TotalCount()) {
        RefreshKeyTrigger();
        Completed();
        OpenDoor();
    } else {
        CloseDoor();
    }
}

void QuestCage::Completed() {
    if (boxColliderCage) boxColliderCage->SetEnabled(false);
    MakeKeyTakeable();
    ChangeQuestStatus(true);
    ShowBar(false);
}

void QuestCage::PlayDoorParticle() {
    const Node* at = positionPlayParticlCage ? positionPlayParticlCage : &GetNode();
    ParticleControllerEvents::PlayParticleAction.Raise(at->Position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                                       particlOpenDoorType);
}

void QuestCage::OpenDoor() {
    PlayDoorParticle();
    doorOpen_ = true;
    doorTarget_ = glm::angleAxis(glm::radians(powerRotationAtOY), glm::vec3(0.0f, 1.0f, 0.0f));
}

void QuestCage::CloseDoor() {
    PlayDoorParticle();
    doorOpen_ = false;
    doorTarget_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void QuestCage::Load() {
    Quest::Load();
    if (IsCompleted) {
        // Awake has switched the collider on, so a finished quest must go through Completed again
        // to switch it off.
        Completed();
        OpenDoor();
        // Already open when the world comes back.
        if (doorCage) doorCage->SetLocalRotation(doorTarget_);
    } else {
        UpdateCage();
        RefreshBar();
        PlayAnimationKey();
    }
    // IsCompleted is read only now because UpdateCage may just have set it.
    FinishLoad(IsCompleted);
    if (pickUpResource && pickUpResource->BodyTransform) pickUpResource->BodyTransform->SetActive(!TakeKey);
}

}  // namespace eh
