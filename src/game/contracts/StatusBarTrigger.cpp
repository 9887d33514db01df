/*
 * Turns one collider contact into enter, update and exit events: the contact starts the Presence
 * routine, which then measures the hero's distance each frame until it is out of range.
 */
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

namespace eh {

StatusBarTrigger* StatusBarTrigger::Create(Node& node, float radius, const SharedAssets& assets) {
    node.layer = Layers::Presence;
    Collider::AddSphere(node, radius, true);
    auto* trigger = AddWired<StatusBarTrigger>(node, assets);
    trigger->sphereRadius = radius;
    return trigger;
}

void StatusBarTrigger::HeroEntered() {
    // A repeated contact replaces the running routine, so two never report at once; the stopped
    // one does not reach its OnExit.
    StopRoutine(presence_);
    PlayerInRadius = true;
    presence_ = StartRoutine(Presence());
}

void StatusBarTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetNode().tag != Tags::Player()) return;
    HeroEntered();
}

void StatusBarTrigger::OnDisable() {
    PlayerInRadius = false;
}

bool StatusBarTrigger::HeroInside() const {
    Node* hero = dependencyContainerSO->Hero().HeroNode();
    if (!hero) return false;
    // A radius of 2 gives (2 - 0.4) * 2 = 3.2; at 0.4 or less the hero never counts as inside.
    return glm::distance(hero->Position(), GetNode().Position()) < (sphereRadius - 0.4f) * 2.0f;
}

Routine StatusBarTrigger::Presence() {
    OnEnter.Invoke();
    while (PlayerInRadius) {
        OnUpdate.Invoke();
        // Measured after OnUpdate, so the frame that finds the hero gone has already reported an
        // update, and OnExit follows a frame later.
        PlayerInRadius = HeroInside();
        co_await NextFrame();
    }
    OnExit.Invoke();
}

}  // namespace eh
