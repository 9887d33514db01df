#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Component.h"

namespace eh {

class Collider;
struct CapsuleQuery;

// A kinematic capsule mover: Move() sweeps the node's solid capsule through the world, stops at
// solid volumes and slides along them. It reports whether the last move ended on ground and the
// velocity of that move. The capsule is a solid Collider on the same node (made at Awake if missing).
class CharacterMover : public Component {
public:
    float radius = 0.35f;
    float height = 1.8f;
    glm::vec3 center{0.0f, 0.9f, 0.0f};
    float skinWidth = 0.01f;
    float slopeLimitCos = 0.7f;  // a surface whose normal has at least this up component is ground
    // Layers that block the capsule; by default those the node's layer collides with.
    bool useLayerMatrix = true;
    LayerMask collisionMask = kAllLayers;

    void Awake() override;

    // Moves by the displacement (world units) with collisions; returns the distance actually moved.
    float Move(const glm::vec3& displacement);

    bool IsGrounded() const { return grounded_; }
    const glm::vec3& Velocity() const { return velocity_; }
    Collider* Capsule() const { return capsule_; }

private:
    // What the last probe of the space around the capsule found: with `clear`, no solid within a
    // margin of it. While the capsule stays well inside that space and no other solid volume changed,
    // penetration tests and sweeps cannot find anything there, so a standing (or slowly drifting)
    // mover asks the physics world nothing.
    struct SpaceProbe {
        bool known = false;
        bool clear = false;
        glm::vec3 center{0.0f};
        glm::vec3 axis{0.0f};
        float radius = 0.0f, height = 0.0f;
        LayerMask mask = 0;
        std::uint64_t solidChanges = 0;
    };

    LayerMask BlockingMask() const;
    glm::vec3 CapsuleCenter() const;
    void RecoverFromPenetration();
    // Whether the capsule, and its move by `displacement`, stays near the last probe's place.
    bool NearProbe(const CapsuleQuery& q, const glm::vec3& displacement, LayerMask mask);
    bool InClearSpace(const CapsuleQuery& q, const glm::vec3& displacement, LayerMask mask);
    // Tests a capsule grown by the margin and remembers what it found; true when nothing was near.
    bool ProbeClearSpace(const CapsuleQuery& q, LayerMask mask);

    Collider* capsule_ = nullptr;
    SpaceProbe probe_;
    float lastStep_ = 0.0f;  // how far the last Move went
    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
};

}  // namespace eh
