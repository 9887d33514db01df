/*
 * Keeps a volume's shape settings and passes changes to the physics world it is in. OnEnable looks
 * up the scene's world and joins it, which sets world_; while world_ is null, setters only store
 * values, and Add reads them when the volume joins. Shape changes go to Refresh at once, while
 * moves and layer changes are only marked for the next sync.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"

namespace eh {

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

Collider* Collider::AddSphere(Node& node, float radius, bool trigger) {
    auto* c = node.AddComponent<Collider>();
    // Written directly, before SetSphere, so that its single ShapeChanged carries both the flag
    // and the radius.
    c->trigger_ = trigger;
    c->SetSphere(radius);
    return c;
}

Collider* Collider::AddBox(Node& node, const glm::vec3& size, bool trigger) {
    auto* c = node.AddComponent<Collider>();
    c->trigger_ = trigger;
    c->SetBox(size);
    return c;
}

Collider* Collider::AddCapsule(Node& node, float radius, float height, bool trigger) {
    auto* c = node.AddComponent<Collider>();
    c->trigger_ = trigger;
    c->SetCapsule(radius, height);
    return c;
}

void Collider::SetSphere(float radius) {
    shape_ = ColliderShape::Sphere;
    radius_ = radius;
    ShapeChanged();
}

void Collider::SetBox(const glm::vec3& size) {
    shape_ = ColliderShape::Box;
    size_ = size;
    ShapeChanged();
}

void Collider::SetCapsule(float radius, float height) {
    shape_ = ColliderShape::Capsule;
    radius_ = radius;
    height_ = height;
    ShapeChanged();
}

void Collider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    ShapeChanged();
}

// The offset is scaled, then rotated, then moved: center (0, 1, 0) on an unrotated node at (5, 0,
// 0) with scale 2 gives (5, 2, 0).
glm::vec3 Collider::WorldCenter() const {
    const Node& n = GetNode();
    return n.Position() + n.Rotation() * (center_ * n.LossyScale());
}

void Collider::ShapeChanged() {
    if (world_) world_->Refresh(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(GetScene())) world->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Remove(*this);
}

void Collider::OnTransformChanged() {
    if (world_) world_->MarkMoved(*this);
}

void Collider::OnLayerChanged() {
    if (world_) world_->MarkMoved(*this);  // the next sync puts it among the volumes of its new layer
}

}  // namespace eh
