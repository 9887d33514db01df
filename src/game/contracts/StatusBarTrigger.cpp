#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/Tags.h"

namespace eh {

void StatusBarTrigger::HeroEntered() {
    StopRoutine(presence_);
    PlayerInRadius = true;
    presence_ = StartRoutine(Presence());
}

void StatusBarTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetNode().tag != Tags::Player()) return;
    watchDistance = false;
    HeroEntered();
}

void StatusBarTrigger::FixedUpdate() {
    if (!watchDistance) return;
    Node* hero = dependencyContainerSO->Hero().HeroNode();
    // The volume itself is the sphere; StatusBarRadius (twice it) is the panel's reach, not the entry.
    const bool inVolume = hero && glm::distance(hero->Position(), GetNode().Position()) < sphereRadius;
    // Like a volume: only the crossing into it is an entry.
    if (inVolume && !heroInVolume_) HeroEntered();
    heroInVolume_ = inVolume;
}

void StatusBarTrigger::OnDisable() {
    PlayerInRadius = false;
    heroInVolume_ = false;
}

bool StatusBarTrigger::HeroInside() const {
    Node* hero = dependencyContainerSO->Hero().HeroNode();
    if (!hero) return false;
    return glm::distance(hero->Position(), GetNode().Position()) < (sphereRadius - 0.4f) * 2.0f;
}

Routine StatusBarTrigger::Presence() {
    OnEnter.Invoke();
    while (PlayerInRadius) {
        OnUpdate.Invoke();
        PlayerInRadius = HeroInside();
        co_await NextFrame();
    }
    OnExit.Invoke();
}

}  // namespace eh
