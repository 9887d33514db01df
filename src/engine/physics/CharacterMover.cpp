#include "engine/physics/CharacterMover.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {

namespace {
constexpr int kMaxSlides = 4;
constexpr int kMaxRecoverPasses = 4;
}  // namespace

void CharacterMover::Awake() {
    capsule_ = nullptr;
    for (Collider* c : GetNode().GetComponents<Collider>())
        if (c->Shape() == ColliderShape::Capsule && !c->IsTrigger()) capsule_ = c;
    if (!capsule_) capsule_ = Collider::AddCapsule(GetNode(), radius, height, false);
    capsule_->SetCenter(center);
}

LayerMask CharacterMover::BlockingMask() const {
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    LayerMask mask = collisionMask;
    if (useLayerMatrix && world) mask &= world->CollisionMask(GetNode().layer);
    return mask;
}

glm::vec3 CharacterMover::CapsuleCenter() const {
    const Node& n = GetNode();
    return n.Position() + n.Rotation() * center;
}

void CharacterMover::RecoverFromPenetration() {
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    if (!world) return;
    Node& n = GetNode();
    for (int pass = 0; pass < kMaxRecoverPasses; ++pass) {
        const CapsuleQuery q{CapsuleCenter(), n.Rotation(), radius, height};
        const glm::vec3 push = world->CapsulePenetration(q, BlockingMask(), capsule_);
        if (glm::dot(push, push) < 1e-10f) return;
        n.SetPosition(n.Position() + push);
    }
}

float CharacterMover::Move(const glm::vec3& displacement) {
    Node& n = GetNode();
    const glm::vec3 start = n.Position();
    grounded_ = false;
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    if (!world) {
        n.SetPosition(start + displacement);
    } else {
        RecoverFromPenetration();
        glm::vec3 position = n.Position();
        glm::vec3 remaining = displacement;
        const LayerMask mask = BlockingMask();
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = glm::length(remaining);
            if (length < 1e-6f) break;
            const glm::vec3 dir = remaining / length;
            const CapsuleQuery q{position + n.Rotation() * center, n.Rotation(), radius, height};
            RaycastHit hit;
            if (!world->SweepCapsule(q, remaining, mask, capsule_, hit)) {
                position += remaining;
                break;
            }
            const float travel = std::max(0.0f, hit.distance - skinWidth);
            position += dir * travel;
            if (hit.normal.y >= slopeLimitCos && dir.y < 0.0f) grounded_ = true;
            // Slide: keep what is left of the move along the surface.
            const glm::vec3 left = dir * (length - travel);
            remaining = left - hit.normal * glm::dot(left, hit.normal);
        }
        n.SetPosition(position);
    }
    const float dt = Time::deltaTime;
    velocity_ = dt > 0.0f ? (n.Position() - start) / dt : glm::vec3(0.0f);
    return glm::length(n.Position() - start);
}

}  // namespace eh
