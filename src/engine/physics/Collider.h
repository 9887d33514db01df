#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"

namespace eh {

class PhysicsWorld;

enum class ColliderShape { Sphere, Box, Capsule };

// A collision volume that follows its node's world transform. A trigger reports what overlaps it;
// a solid one blocks character movers and ray casts. Volumes are in the physics world only while the
// component is enabled and its node active; switching one off reports no exit, and switching it on
// again reports its overlaps as new. A volume switched off and on again between two physics steps
// still reports the exit of what it touched before and touches no longer.
class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    static Collider* AddSphere(Node& node, float radius, bool trigger);
    static Collider* AddBox(Node& node, const glm::vec3& size, bool trigger);
    // Height is the full height, caps included, along the node's up axis.
    static Collider* AddCapsule(Node& node, float radius, float height, bool trigger);

    ColliderShape Shape() const { return shape_; }
    void SetSphere(float radius);
    void SetBox(const glm::vec3& size);
    void SetCapsule(float radius, float height);

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    const glm::vec3& Size() const { return size_; }
    float Height() const { return height_; }
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // In the physics world right now.
    bool InWorld() const { return slot_ >= 0; }
    glm::vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;

private:
    friend class PhysicsWorld;
    void ShapeChanged();

    ColliderShape shape_ = ColliderShape::Sphere;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
    bool trigger_ = true;

    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
    // What the volume touched when it was last switched off: other slots with their generations,
    // and the physics step that happened in.
    std::vector<std::pair<int, std::uint32_t>> pausedPairs_;
    std::uint64_t pausedAtStep_ = 0;
};

}  // namespace eh
