/*
 * Turns units already paid into a depth for the column body and completes the quest once the price
 * is met. Delivered and Load's open branch both go through UpdateColumn, which saves and then
 * picks a partial depth or the final descent. Both moves only set targetDepth_, and Update eases
 * the body towards it, so completion waits on a short timer and not on the body's position.
 */
#include "game/quests/QuestColumn.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/resources/PickUpResource.h"

namespace eh {

namespace {
constexpr float kCompleteDelay = 0.5f;
}  // namespace

void QuestColumn::Awake() {
    if (boxCollider) boxCollider->SetEnabled(true);
}

void QuestColumn::Update() {
    if (!body) return;
    const glm::vec3 at = body->LocalPosition();
    const glm::vec3 target{0.0f, -targetDepth_, 0.0f};
    body->SetLocalPosition(at + (target - at) * std::clamp(2.0f * Time::deltaTime, 0.0f, 1.0f));
}

// Splits price and height into equal sections and keeps the last band that holds the count. With a
// price of 60, 6 sections and a height of 4.1, 25 units lie between 20 and 30, so k = 2 and the
// depth is about 1.37. Exactly 20 fits two bands and the deeper one wins; below 10 the result
// stays -1 and MoveColumn does nothing.
float QuestColumn::SectionDepth(int collected) const {
    if (section <= 0) return -1.0f;
    const float band = static_cast<float>(TotalCount()) / static_cast<float>(section);
    const float step = heightColumn / static_cast<float>(section);
    const float c = static_cast<float>(collected);
    float depth = -1.0f;
    for (int k = 1; k <= section; ++k)
        if (c >= static_cast<float>(k) * band && c <= static_cast<float>(k + 1) * band)
            depth = static_cast<float>(k) * step;
    return depth;
}

void QuestColumn::Delivered() {
    UpdateColumn();
    RefreshBar();
    FinishDeliveryStep();
}

void QuestColumn::UpdateColumn() {
    Save();
    if (CollectedTotal() >= TotalCount()) {
        MoveColumnDown();
        return;
    }
    MoveColumn();
}

void QuestColumn::PlaySinkParticle() {
    const Node* at = positionPlayParticl ? positionPlayParticl : &GetNode();
    ParticleControllerEvents::PlayParticleAction.Raise(at->Position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                                       particlType);
}

void QuestColumn::MoveColumn() {
    const float depth = SectionDepth(CollectedTotal());
    if (depth < 0.0f) return;
    PlaySinkParticle();
    targetDepth_ = depth;
}

void QuestColumn::MoveColumnDown() {
    // Runs once, so a later call can't start a second countdown.
    if (sinking_) return;
    sinking_ = true;
    PlaySinkParticle();
    targetDepth_ = heightColumn;
    if (GetNode().ActiveInHierarchy())
        StartRoutine(CompleteAfterSinking());
    else
        Completed();
}

Routine QuestColumn::CompleteAfterSinking() {
    co_await Seconds(kCompleteDelay);
    Completed();
}

void QuestColumn::Completed() {
    if (boxCollider) boxCollider->SetEnabled(false);
    MakeKeyTakeable();
    ChangeQuestStatus(true);
    ShowBar(false);
}

void QuestColumn::Load() {
    Quest::Load();
    if (IsCompleted) {
        Completed();
        // If this column has already begun to go down, Update is left to finish the easing.
        if (!sinking_) {
            // Already down when the world comes back.
            sinking_ = true;
            targetDepth_ = heightColumn;
            if (body) body->SetLocalPosition({0.0f, -heightColumn, 0.0f});
        }
    } else {
        PlayAnimationKey();
        UpdateColumn();
        RefreshBar();
    }
    FinishLoad(IsCompleted);
    if (pickUpResource && pickUpResource->BodyTransform) pickUpResource->BodyTransform->SetActive(!TakeKey);
}

}  // namespace eh
