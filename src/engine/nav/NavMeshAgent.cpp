/*
 * Keeps one agent's state in step with its node and with the navigation world. The agent holds
 * destination, path and position, while the world queues the searches, fills in the path and moves
 * the agent in its own step. Enabling joins the world and places the agent on the mesh. Positions
 * reach the node through MoveNode, and the transform version stored there tells FollowNode when
 * something else moved the node. While crowdSlot_ is not negative, the path queries ask the crowd
 * instead of the corners.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavWorld.h"
#include "engine/runtime/Node.h"

namespace eh {

namespace {

// How close to its goal an agent of the crowd counts as there: the crowd slows agents down on the
// last stretch rather than putting them on the point.
constexpr float kCrowdArrival = 0.1f;

}  // namespace

// The world keeps plain pointers to its agents, so a dying agent has to take itself out of the
// list, the queue and the running search.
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
    // Place does nothing without a world, so Add has to come first.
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
    world_->LeaveCrowd(*this);
    const NavLocation at = world_->Sample(position, kind_, world_->agentReach);
    placed_ = at.Valid();
    if (!placed_) {
        // Off the mesh the given position is kept. Storing the version stops FollowNode from
        // trying again every frame; NavWorld::CheckPaths retries once the mesh changes.
        position_ = position;
        nodeVersion_ = GetNode().TransformVersion();
        return;
    }
    position_ = at.position;
    if (avoidance_ != NavAvoidance::None) world_->JoinCrowd(*this);
    MoveNode(0.0f);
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
        // The remainder picks the shorter way round: from 170 to -170 degrees the difference of
        // -340 becomes a turn of +20.
        float turn = std::remainder(target - yaw_, 2.0f * glm::pi<float>());
        const float most = glm::radians(angularSpeed) * dt;
        turn = std::clamp(turn, -most, most);
        yaw_ += turn;
        node.SetRotation(glm::angleAxis(yaw_, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    // Read after the writes above; otherwise FollowNode would take the agent's own step for a
    // foreign move and drop the path.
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
    if (world_) world_->HaltInCrowd(*this);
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

bool NavMeshAgent::CanReach(const glm::vec3& to, float within) {
    if (!IsAgentEnabled() || !placed_) return false;
    return world_->CanReach(position_, to, kind_, within);
}

void NavMeshAgent::SetAgentEnabled(bool enabled) {
    SetEnabled(enabled);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsAgentEnabled()) return false;
    destination_ = target;
    hasDestination_ = true;
    // A search still running for the old destination ends with a stale serial, and
    // NavWorld::FinishSearch discards its path.
    ++serial_;
    world_->Request(*this);
    return true;
}

void NavMeshAgent::SetSpeed(float unitsPerSecond) {
    speed_ = std::max(0.0f, unitsPerSecond);
    if (world_) world_->UpdateInCrowd(*this);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped == stopped_) return;
    stopped_ = stopped;
    if (stopped_) {
        velocity_ = glm::vec3(0.0f);
        if (world_) world_->HoldInCrowd(*this);
    } else if (InCrowd() && hasDestination_) {
        world_->Request(*this);  // the crowd forgot the goal when halting
    }
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsAgentEnabled() && world_->Locate(*this).Valid();
}

void NavMeshAgent::SetKind(int kind) {
    kind = std::clamp(kind, 0, kMaxNavAgentKinds - 1);
    if (kind == kind_) return;
    kind_ = kind;
    if (!world_) return;
    world_->UpdateInCrowd(*this);
    if (hasDestination_) world_->Request(*this);
}

void NavMeshAgent::SetAvoidance(NavAvoidance avoidance) {
    if (avoidance == avoidance_) return;
    avoidance_ = avoidance;
    if (!world_ || !placed_) return;
    ClearPath();
    // Place leaves the crowd and joins it again under the new mode, or stays out for None.
    Place(position_);
    if (placed_ && hasDestination_) world_->Request(*this);
}

bool NavMeshAgent::HasPath() const {
    if (InCrowd()) return hasDestination_ && !PathPending() && status_ != NavPathStatus::Invalid;
    return !corners_.empty();
}

bool NavMeshAgent::PathPending() const {
    return queued_ || searching_ || (InCrowd() && world_->SearchingInCrowd(*this));
}

float NavMeshAgent::RemainingDistance() const {
    if (InCrowd()) return HasPath() ? glm::distance(position_, pathEnd_) : 0.0f;
    // Past the last corner nothing is left. Otherwise, one unit before a corner whose tail length
    // is 4, the result is 5.
    if (nextCorner_ >= corners_.size()) return 0.0f;
    return glm::distance(position_, corners_[nextCorner_]) + tailLengths_[nextCorner_];
}

bool NavMeshAgent::HasArrived() const {
    if (InCrowd()) return HasPath() && RemainingDistance() <= std::max(stoppingDistance, kCrowdArrival);
    // On a truncated path the last corner kept is not the end, so standing on it does not count as
    // arriving.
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
    // Makes a running search's result stale; a request still queued is skipped because
    // hasDestination_ is now false.
    ++serial_;
    status_ = NavPathStatus::Invalid;
}

}  // namespace eh
