/*
 * Adds two things to the base reactions of a survivor's health: the dead flag is cleared again,
 * and a hit shoves the body away from its source and plays the hit animation.
 */
#include "game/survivors/SurvivorStats.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/hero/AnimationController.h"
#include "game/survivors/Survivor.h"

namespace eh {

void SurvivorStats::Dead() {
    HeroStats::Dead();
    // Has to follow the base call, so that the flag ends up false whatever that call did with it.
    IsDead = false;
}

void SurvivorStats::DamagePushFrom(const glm::vec3& fromPos) {
    HeroStats::DamagePushFrom(fromPos);
    if (!node()) return;
    Node& body = survivor ? survivor->GetNode() : GetNode();
    glm::vec3 away = body.Position() - fromPos;
    away.y = 0.0f;
    const float length = glm::length(away);
    // With the source straight above or below there is no level direction, and the division would
    // be by about zero.
    if (length > 1e-6f) {
        push_.Kill();
        push_ = Tweens::Move(&body, body.Position() + away / length * kPushDistance, kPushSeconds)
                    .SetEase(Ease::Flash);
    }
    if (survivor && survivor->animationController) survivor->animationController->Hit();
}

}  // namespace eh
