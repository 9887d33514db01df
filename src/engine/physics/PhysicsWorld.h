#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"

namespace eh {

class Scene;
class Collider;

// A capsule standing along an axis: full height including both caps.
struct CapsuleQuery {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float radius = 0.5f;
    float height = 2.0f;
};

// The collision world of one scene (no dynamics). Each physics step it brings the volumes whose
// nodes moved to their transforms (each volume hears of its node's moves), finds the overlapping pairs that
// involve at least one trigger and whose layers collide, and reports enter, stay and exit to every enabled
// component of both nodes. Create it after its scene and destroy it before; colliders enabled while it exists
// join it.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world attached to a scene, or none.
    static PhysicsWorld* For(const Scene& scene);

    // Layer collision matrix; every pair of layers collides until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    LayerMask CollisionMask(int layer) const;

    // Detection and reports; the scene calls it on every fixed step.
    void Step();
    // Moves the volumes whose nodes moved to their current transforms (queries do this themselves).
    // A volume reads its node's layer when it joins, when it or its node changes (Node::SetLayer
    // included), and when the layer matrix changes.
    void SyncTransforms();

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                 RaycastHit* hit = nullptr, TriggerQuery triggers = TriggerQuery::Ignore);
    // Colliders overlapping the sphere, appended to out; returns how many were added.
    std::size_t OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                              std::vector<Collider*>& out, TriggerQuery triggers = TriggerQuery::Collide);

    // Solid-only queries for character movers; `self` is left out.
    bool SweepCapsule(const CapsuleQuery& capsule, const glm::vec3& displacement, LayerMask mask,
                      const Collider* self, RaycastHit& hit);
    // The push that takes the capsule out of the solids it overlaps (zero when it overlaps none).
    glm::vec3 CapsulePenetration(const CapsuleQuery& capsule, LayerMask mask, const Collider* self);
    // Whether the capsule overlaps any solid.
    bool CapsuleOverlaps(const CapsuleQuery& capsule, LayerMask mask, const Collider* self);
    // A count that changes whenever a solid volume other than `self` may have come closer to
    // anything: one joined, moved or changed shape, or the layer matrix changed. (Solids that leave
    // only make room.) Movers use it to know that space they found empty still is.
    std::uint64_t SolidChangesBesides(const Collider* self) const;

    std::size_t ColliderCount() const;
    // Ray casts, overlaps, sweeps and penetration tests answered so far.
    std::uint64_t QueryCount() const;
    std::size_t OverlapCount() const;  // touching pairs found in the last step
    // Volumes that moved or joined have looked at this many others as possible pairs, in all; only
    // volumes on layers that meet theirs are looked at.
    std::uint64_t PairCandidateCount() const;

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    void MarkMoved(Collider& collider);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eh
