#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavWorld.h"
#include "engine/runtime/Node.h"

namespace eh {

NavMeshAgent::~NavMeshAgent() {
    if (world_) world_->Remove(*this);
}

void NavMeshAgent::OnEnable() {
    Join();
}

void NavMeshAgent::OnDisable() {
    Leave();
}

void NavMeshAgent::Join() {
    if (world_) return;
    NavWorld* world = NavWorld::For(GetScene());
    if (!world) return;
    world->Add(*this);
    Place(GetNode().Position());
}

// A disabled agent forgets its path and its place; enabled again, it starts from where its node is.
void NavMeshAgent::Leave() {
    if (world_) world_->Remove(*this);
    ClearPath();
    hasDestination_ = false;
    ++serial_;
    placed_ = false;
    velocity_ = glm::vec3(0.0f);
    status_ = NavPathStatus::Invalid;
}

void NavMeshAgent::Place(const glm::vec3& position) {
    if (!world_) return;
    const NavLocation at = world_->Sample(position, kind_, world_->agentReach);
    placed_ = at.Valid();
    if (placed_) {
        position_ = at.position;
        MoveNode(0.0f);
    } else {
        position_ = position;
        nodeVersion_ = GetNode().TransformVersion();
    }
}

void NavMeshAgent::FollowNode() {
    if (GetNode().TransformVersion() == nodeVersion_) return;
    ClearPath();
    Place(GetNode().Position());
    if (placed_ && hasDestination_) world_->Request(*this);
}

void NavMeshAgent::MoveNode(float dt) {
    Node& node = GetNode();
    node.SetPosition(position_);
    if (updateRotation && dt > 0.0f && (velocity_.x != 0.0f || velocity_.z != 0.0f)) {
        const float target = std::atan2(velocity_.x, velocity_.z);
        float turn = std::remainder(target - yaw_, 2.0f * glm::pi<float>());
        const float most = glm::radians(angularSpeed) * dt;
        turn = std::clamp(turn, -most, most);
        yaw_ += turn;
        node.SetRotation(glm::angleAxis(yaw_, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    nodeVersion_ = node.TransformVersion();
}

void NavMeshAgent::ClearPath() {
    corridor_.clear();
    corners_.clear();
    cornerPolygons_.clear();
    tailLengths_.clear();
    nextCorner_ = 0;
    truncated_ = false;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::IsAgentEnabled() const {
    return world_ != nullptr && IsActiveAndEnabled();
}

glm::vec3 NavMeshAgent::AgentPosition() const {
    return placed_ ? position_ : GetNode().Position();
}

bool NavMeshAgent::HasCompletePath(const glm::vec3& to) {
    if (!IsAgentEnabled() || !placed_) return false;
    return world_->HasCompletePath(position_, to, kind_);
}

void NavMeshAgent::SetAgentEnabled(bool enabled) {
    SetEnabled(enabled);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsAgentEnabled()) return false;
    destination_ = target;
    hasDestination_ = true;
    ++serial_;
    world_->Request(*this);
    return true;
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped_) velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsAgentEnabled() && world_->Locate(*this).Valid();
}

void NavMeshAgent::SetKind(int kind) {
    kind = std::clamp(kind, 0, kMaxNavAgentKinds - 1);
    if (kind == kind_) return;
    kind_ = kind;
    if (world_ && hasDestination_) world_->Request(*this);
}

float NavMeshAgent::RemainingDistance() const {
    if (nextCorner_ >= corners_.size()) return 0.0f;
    return glm::distance(position_, corners_[nextCorner_]) + tailLengths_[nextCorner_];
}

bool NavMeshAgent::HasArrived() const {
    return HasPath() && !truncated_ && RemainingDistance() <= stoppingDistance + 1e-4f;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!IsAgentEnabled()) return false;
    ClearPath();
    Place(position);
    if (placed_ && hasDestination_) world_->Request(*this);
    return placed_;
}

void NavMeshAgent::ResetPath() {
    ClearPath();
    hasDestination_ = false;
    ++serial_;
    status_ = NavPathStatus::Invalid;
}

}  // namespace eh
