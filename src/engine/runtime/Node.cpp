/*
 * Carries activation, ownership and transforms through the node tree. Activation runs downwards
 * from SetActive or SetParent, waking components and pairing OnEnable with OnDisable through
 * live_. Transform setters change local values only and mark the subtree dirty; world matrices are
 * rebuilt when next read, pulling in the ancestors as needed. Hooks run in the middle of these
 * walks and may change the node again, so the activation loops recheck their state after calling
 * out.
 */
#include "engine/runtime/Node.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/math/Rotation.h"
#include "engine/runtime/Scene.h"

namespace eh {

Node::Node(Scene& scene, std::string nodeName) : name(std::move(nodeName)), scene_(&scene) {}

Node::~Node() = default;

void Node::SetLayer(int value) {
    if (value == layer) return;
    layer = value;
    // A component that is not live hears nothing, so it has to read the layer itself when it is
    // enabled again.
    for (const auto& c : components_)
        if (c->live_) c->OnLayerChanged();
}

// ---------------------------------------------------------------- activation

void Node::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateHierarchyActivation(parentActive);
}

void Node::UpdateHierarchyActivation(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Children depend on this flag and their own activeSelf_, so when it is unchanged the subtree
    // below already matches and the walk can stop.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Hooks may add, remove or move children (a pooled object returning home): walk by index and
    // only step on when the list did not shift under us; a repeat visit changes nothing.
    for (std::size_t i = 0; i < children_.size();) {
        if (activeInHierarchy_ != now) break;  // a hook flipped us back
        Node* child = children_[i].get();
        child->UpdateHierarchyActivation(now);
        if (i < children_.size() && children_[i].get() == child) ++i;
    }
}

void Node::ActivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // A hook of an earlier component may have switched the node off; the remaining ones then
        // wait for the next activation.
        if (!activeInHierarchy_) return;
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Marked before the call, so an activation nested inside Awake cannot run Awake a
            // second time.
            c->awoken_ = true;
            c->Awake();
            if (!activeInHierarchy_) return;
        }
        if (c->enabled_ && !c->live_) {
            c->live_ = true;
            scene_->RegisterTicking(c);
            c->OnEnable();
        }
    }
}

void Node::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_) return;  // a hook turned the node back on
        Component* c = components_[i].get();
        if (c->live_) {
            c->live_ = false;
            scene_->UnregisterTicking(c);
            c->OnDisable();
        }
        // Done for components that were not live too: StartRoutine asks for an active node but not
        // for an enabled component, so a disabled one can still own routines.
        scene_->routines_.StopAll(c);
    }
}

void Node::DestroyComponents() {
    // Descendants get OnDestroy before this node does. A component that never woke gets no
    // OnDestroy, but is still marked destroyed, which hides it from GetComponent.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->DestroyComponents();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        scene_->routines_.StopAll(c);
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
            scene_->routines_.StopAll(c);  // in case OnDestroy started one
        }
        c->destroyed_ = true;
    }
}

// ---------------------------------------------------------------- hierarchy

Node* Node::CreateChild(std::string childName) {
    return scene_->CreateNode(std::move(childName), this);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (!newParent) newParent = scene_->root_.get();
    // Refusing the node itself and its own descendants keeps the hierarchy free of cycles, which
    // each walk up parent_ relies on to end.
    if (newParent == parent_ || newParent == this || newParent->IsChildOf(this)) return;

    // Read before the move, because these getters follow parent_ and would give a different pose
    // afterwards.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();

    std::unique_ptr<Node> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& n) { return n.get() == this; });
        // Between the erase and the push_back this local is the node's owner; erasing without
        // taking it over would delete the node.
        self = std::move(*it);
        siblings.erase(it);
    }
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));

    if (worldPositionStays) {
        // Solves for the local values that give the old world pose under the new parent: world
        // scale 6 under a parent scale of 2 becomes local scale 3. Without worldPositionStays the
        // local values stay and the world pose follows the new parent.
        const glm::quat parentRot = newParent->Rotation();
        const glm::vec3 parentScale = newParent->LossyScale();
        localRotation_ = glm::normalize(glm::inverse(parentRot) * worldRot);
        localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
        localPosition_ = newParent->InverseTransformPoint(worldPos);
    }
    MarkTransformDirty();
    // Last, so hooks that run because the new parent's activation differs already see the new
    // parent and pose.
    UpdateHierarchyActivation(newParent->activeInHierarchy_);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return -1;
}

Node* Node::Find(std::string_view path) const {
    // For "Body/Door" a direct child must be called Body, but Door may lie at any depth below it,
    // since the final name is searched for without a slash. If one Body has no Door, the next
    // child of that name is tried.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name == head) {
            if (slash == std::string_view::npos) return child.get();
            if (Node* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    if (slash != std::string_view::npos) return nullptr;
    // A plain name matches direct children first, then searches each child's subtree in order.
    for (const auto& child : children_)
        if (Node* found = child->Find(path)) return found;
    return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// ---------------------------------------------------------------- transform

void Node::MarkTransformDirty() {
    // Marked before the listeners run, so one that reads WorldMatrix gets the new pose. The walk
    // goes on below a node that is already dirty, because versions and listeners there must see
    // each change.
    worldDirty_ = true;
    ++transformVersion_;
    if (transformListeners_ != 0) NotifyTransformChanged();
    for (auto& child : children_)
        child->MarkTransformDirty();
}

void Node::NotifyTransformChanged() {
    for (const auto& c : components_)
        if (c->live_ && (c->hooks_ & kTransformChangedHook) != 0) c->OnTransformChanged();
}

namespace {
// Bit for bit, so that -0 for +0 still counts as a change.
template <class V>
bool SameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}
}  // namespace

// Writing the value a node already has changes no transform, so it tells nobody (many views set
// their pose every frame whether or not it moved).
void Node::SetLocalPosition(const glm::vec3& p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkTransformDirty();
}
void Node::SetLocalRotation(const glm::quat& r) {
    if (SameBits(r, localRotation_)) return;
    localRotation_ = r;
    MarkTransformDirty();
}
void Node::SetLocalScale(const glm::vec3& s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkTransformDirty();
}
glm::vec3 Node::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

void Node::EnsureWorldMatrix() const {
    if (!worldDirty_) return;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
}

const glm::mat4& Node::WorldMatrix() const {
    EnsureWorldMatrix();
    return world_;
}

glm::vec3 Node::Position() const {
    return glm::vec3(WorldMatrix()[3]);
}

bool Node::ParentIsSceneRoot() const {
    // True for the root itself and for nodes directly under it. The setters that use this take
    // world values as local ones, which holds only while the root keeps an identity transform.
    return !parent_ || !parent_->parent_;
}

void Node::SetPosition(const glm::vec3& p) {
    SetLocalPosition(ParentIsSceneRoot() ? p : parent_->InverseTransformPoint(p));
}

glm::quat Node::Rotation() const {
    // Built from the local rotations, not from the world matrix, so scale cannot distort it. Each
    // parent multiplies on the left.
    glm::quat r = localRotation_;
    for (const Node* n = parent_; n; n = n->parent_)
        r = n->localRotation_ * r;
    return r;
}

void Node::SetRotation(const glm::quat& r) {
    SetLocalRotation(ParentIsSceneRoot() ? r : glm::normalize(glm::inverse(parent_->Rotation()) * r));
}

glm::vec3 Node::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Node::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Node::LossyScale() const {
    // A product per axis that ignores rotation: parent (2, 1, 1) and local (3, 1, 1) give (6, 1,
    // 1) even when this node is turned 90 degrees.
    glm::vec3 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_)
        s *= n->localScale_;
    return s;
}

glm::vec3 Node::Forward() const {
    return glm::normalize(Rotation() * glm::vec3(0, 0, 1));
}
glm::vec3 Node::Right() const {
    return glm::normalize(Rotation() * glm::vec3(1, 0, 0));
}
glm::vec3 Node::Up() const {
    return glm::normalize(Rotation() * glm::vec3(0, 1, 0));
}

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    // The inverse is computed afresh on each call, so converting many points repeats that work.
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

void Node::LookAt(const glm::vec3& worldTarget) {
    const glm::vec3 dir = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir));
}

// ---------------------------------------------------------------- components

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node_ = this;
    components_.push_back(std::move(component));
    // On an inactive node the component just waits; ActivateComponents wakes it later.
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have changed all of this. If it disabled and re-enabled the component, SetEnabled
    // has already run OnEnable, and the live_ test prevents a second call.
    if (activeInHierarchy_ && c->enabled_ && !c->live_ && !c->destroyed_) {
        c->live_ = true;
        scene_->RegisterTicking(c);
        c->OnEnable();
    }
}

void Node::RemoveComponent(Component* component) {
    if (!component || component->node_ != this || component->destroyed_) return;
    scene_->QueueComponentRemoval(component);
}

}  // namespace eh
