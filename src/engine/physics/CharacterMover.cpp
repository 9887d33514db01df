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
// How far beyond the capsule a probe of the space around it looks, and how far the capsule may
// drift from where it probed (half of that, for the solvers' tolerances) before it must probe again.
constexpr float kClearMargin = 0.2f;
constexpr float kClearDrift = 0.5f * kClearMargin;
// A move shorter than this leaves a mover standing, as far as probing the space around it goes.
constexpr float kStandingStep = 0.02f;

glm::vec3 AxisOf(const CapsuleQuery& q) {
    return q.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
}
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

// The capsule grown by the margin (radius and full height) holds every copy of the capsule moved by
// up to the margin; the drift allowed is measured on the capsule's ends, so that a turn counts too.
bool CharacterMover::NearProbe(const CapsuleQuery& q, const glm::vec3& displacement, LayerMask mask) {
    if (!probe_.known || probe_.mask != mask || probe_.radius != q.radius || probe_.height != q.height)
        return false;
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    if (!world || world->SolidChangesBesides(capsule_) != probe_.solidChanges) return false;
    const float halfSegment = std::max(0.0f, 0.5f * q.height - q.radius);
    const float drift = glm::length(q.center - probe_.center) + glm::length(displacement) +
                        halfSegment * glm::length(AxisOf(q) - probe_.axis);
    return drift <= kClearDrift;
}

bool CharacterMover::InClearSpace(const CapsuleQuery& q, const glm::vec3& displacement, LayerMask mask) {
    return probe_.clear && NearProbe(q, displacement, mask);
}

// Only a mover that stands (or nearly) probes: one on the way would leave the space at once. A probe
// that found something near is not repeated until the mover or a solid has moved.
bool CharacterMover::ProbeClearSpace(const CapsuleQuery& q, LayerMask mask) {
    if (lastStep_ > kStandingStep || NearProbe(q, glm::vec3(0.0f), mask)) return false;
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    if (!world) return false;
    const CapsuleQuery grown{q.center, q.rotation, q.radius + kClearMargin, q.height + 2.0f * kClearMargin};
    const bool clear = !world->CapsuleOverlaps(grown, mask, capsule_);
    probe_ = SpaceProbe{true,     clear,    q.center, AxisOf(q),
                        q.radius, q.height, mask,     world->SolidChangesBesides(capsule_)};
    return clear;
}

void CharacterMover::RecoverFromPenetration() {
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    if (!world) return;
    Node& n = GetNode();
    const LayerMask mask = BlockingMask();
    for (int pass = 0; pass < kMaxRecoverPasses; ++pass) {
        const CapsuleQuery q{CapsuleCenter(), n.Rotation(), radius, height};
        // Nothing solid near: nothing to be pushed out of.
        if (pass == 0 && (InClearSpace(q, glm::vec3(0.0f), mask) || ProbeClearSpace(q, mask))) return;
        const glm::vec3 push = world->CapsulePenetration(q, mask, capsule_);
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
            if (InClearSpace(q, remaining, mask)) {  // the sweep could meet nothing
                position += remaining;
                break;
            }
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
    lastStep_ = glm::length(n.Position() - start);
    return lastStep_;
}

}  // namespace eh
