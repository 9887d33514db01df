/*
 * Spins and bobs a key body for as long as its animator trigger stays set, and leaves the pose
 * alone otherwise.
 */
#include "game/quests/QuestKeyMotion.h"

#include <cmath>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"

namespace eh {

int QuestKeyMotion::RotationKey() {
    static const int id = Animator::StringToHash("RotationKey");
    return id;
}

void QuestKeyMotion::Update() {
    if (!body || !animator.IsTriggerSet(RotationKey())) return;
    phase_ += Time::deltaTime;
    body->SetLocalEulerAngles({0.0f, std::fmod(phase_ * degreesPerSecond, 360.0f), 0.0f});
    const glm::vec3 at = body->LocalPosition();
    // Adding 1 to the sine keeps the height between 0 and twice bobHeight, 0.24 by default.
    body->SetLocalPosition({at.x, bobHeight * (1.0f + std::sin(phase_ * 2.5f)), at.z});
}

}  // namespace eh
