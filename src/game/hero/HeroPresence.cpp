#include "game/hero/HeroPresence.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

namespace eh {

namespace {
// Small, so that a presence sphere reports the hero about where its own radius ends.
constexpr float kPresenceRadius = 0.1f;
}  // namespace

Node* AddHeroPresence(Node& hero) {
    Node* presence = hero.CreateChild("Presence");
    presence->tag = Tags::Player();
    presence->layer = Layers::HeroPresence;
    Collider::AddSphere(*presence, kPresenceRadius, true);
    return presence;
}

}  // namespace eh
