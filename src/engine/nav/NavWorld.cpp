/*
 * Runs the navigation of one scene in a step per frame: pending tiles are built, paths are checked
 * if the mesh changed, queued searches are advanced within a budget, and the agents are moved. A
 * request waits in the queue until StartNextSearch makes it the one active search, and AssignPath
 * then turns the result into corners for MoveAgent to walk. Agents in the crowd hand over their
 * goal instead and read back position, velocity and status. Agents are held by plain pointer, and
 * a removed one leaves a null in the list and the queue, so the loops over them must skip nulls.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {

namespace {

// What finding both ends of a request on the mesh costs, counted in search steps.
constexpr int kLocateSteps = 8;

struct WorldList {
    std::vector<std::pair<const Scene*, NavWorld*>> list;
};
// Built on first use, so a world can register itself whatever the order of static initialisation.
WorldList& Worlds() {
    static WorldList worlds;
    return worlds;
}

// AddTo restarts the clock, so consecutive calls time consecutive stretches of work. Switched off,
// it never reads the clock.
class Stopwatch {
public:
    explicit Stopwatch(bool on) : on_(on) {
        if (on_) start_ = std::chrono::steady_clock::now();
    }
    void AddTo(double& seconds) {
        if (!on_) return;
        const auto now = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(now - start_).count();
        start_ = now;
    }

private:
    bool on_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

NavWorld::NavWorld(Scene& scene) : scene_(scene) {
    Worlds().list.emplace_back(&scene, this);
    // The scene's callback captures this world, so the destructor has to remove the system.
    systemId_ = scene.AddSystem(Scene::Phase::AfterLateUpdate, [this](float dt) { Step(dt); });
    scratchPath_.reserve(NavMesh::kMaxPathPolygons);
    // The immediate queries get a buffer of their own, so that they leave the path in scratchPath_
    // alone.
    queryPath_.reserve(NavMesh::kMaxPathPolygons);
}

NavWorld::~NavWorld() {
    scene_.RemoveSystem(systemId_);
    std::erase_if(Worlds().list, [this](const auto& e) { return e.second == this; });
    // Agents may outlive the world. With world_ cleared, their later calls and their destructors
    // no longer reach for it.
    for (NavMeshAgent* agent : agents_) {
        if (!agent) continue;
        agent->world_ = nullptr;
        agent->slot_ = agent->crowdSlot_ = -1;
        agent->queued_ = agent->searching_ = false;
    }
}

NavWorld* NavWorld::For(const Scene& scene) {
    for (const auto& [s, w] : Worlds().list)
        if (s == &scene) return w;
    return nullptr;
}

void NavWorld::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
    // Polygons of an earlier mesh mean nothing now: every agent finds its place again.
    for (NavMeshAgent* agent : agents_)
        if (agent) {
            // Leaving has to come before the crowd is dropped below, so that no agent keeps a slot
            // in a crowd that is gone.
            LeaveCrowd(*agent);
            agent->ClearPath();
            agent->placed_ = false;
        }
    // The old crowd steers over the old mesh, so it goes before Begin replaces that mesh.
    // JoinCrowd makes a new one when an agent next needs it.
    crowd_.reset();
    mesh_.Begin(geometry, settings);
}

// The tiles are ready on return, but agents already in the world are placed again by CheckPaths in
// a later step.
void NavWorld::BuildNow(const NavGeometry& geometry, const NavMeshSettings& settings) {
    Build(geometry, settings);
    mesh_.BuildTiles(INT_MAX);
}

NavLocation NavWorld::Sample(const glm::vec3& p, int kind, const glm::vec3& reach) const {
    return mesh_.FindNearest(p, reach, kind);
}

// Searches at once and outside the frame's budget, so the caller bears the whole cost.
bool NavWorld::HasCompletePath(const glm::vec3& from, const glm::vec3& to, int kind) const {
    const NavLocation a = mesh_.FindNearest(from, agentReach, kind);
    const NavLocation b = mesh_.FindNearest(to, destinationReach, kind);
    return a.Valid() && b.Valid() && mesh_.FindPath(a, b, kind, queryPath_) == NavPathStatus::Complete;
}

bool NavWorld::FindCorners(const glm::vec3& from, const glm::vec3& to, int kind,
                           std::vector<glm::vec3>& corners) const {
    corners.clear();
    const NavLocation a = mesh_.FindNearest(from, agentReach, kind);
    const NavLocation b = mesh_.FindNearest(to, destinationReach, kind);
    if (!a.Valid() || !b.Valid() || mesh_.FindPath(a, b, kind, queryPath_) != NavPathStatus::Complete)
        return false;
    std::vector<int> cornerPolygons;
    // False can also mean that there were more than maxPathCorners corners; `corners` then holds
    // those that fitted.
    return mesh_.StraightPath(a.position, b.position, queryPath_, maxPathCorners, corners, cornerPolygons);
}

bool NavWorld::CanReach(const glm::vec3& from, const glm::vec3& to, int kind, float within) const {
    const NavLocation a = mesh_.FindNearest(from, agentReach, kind);
    const NavLocation b = mesh_.FindNearest(to, destinationReach, kind);
    if (!a.Valid() || !b.Valid()) return false;
    // Measures how far the mesh point lies from the wished target, ignoring height. With `within`
    // at 2, a gap of (1, 1) passes as 2 <= 4, while (2, 1) fails as 5 > 4. It runs before the path
    // search because it is far cheaper.
    const glm::vec2 gap(b.position.x - to.x, b.position.z - to.z);
    if (glm::dot(gap, gap) > within * within) return false;
    return mesh_.FindPath(a, b, kind, queryPath_) == NavPathStatus::Complete;
}

NavLocation NavWorld::Locate(const NavMeshAgent& agent) const {
    if (!agent.placed_) return {};
    return mesh_.FindNearest(agent.position_, agentReach, agent.kind_);
}

// ---------------------------------------------------------------- agents joining and leaving

void NavWorld::Add(NavMeshAgent& agent) {
    agent.world_ = this;
    agent.slot_ = static_cast<std::int32_t>(agents_.size());
    agents_.push_back(&agent);
}

void NavWorld::Remove(NavMeshAgent& agent) {
    if (agent.world_ != this) return;
    if (agent.slot_ >= 0 && static_cast<std::size_t>(agent.slot_) < agents_.size() &&
        agents_[agent.slot_] == &agent) {
        // The entry is nulled, not erased: Step may be looping over the list, and the other agents
        // hold their indices in it. Compact closes the gap at the end of a step.
        agents_[agent.slot_] = nullptr;
        ++agentHoles_;
    }
    if (agent.queued_)
        for (std::size_t i = queueHead_; i < queue_.size(); ++i)
            if (queue_[i] == &agent) queue_[i] = nullptr;
    // The mesh's search runs on without an owner, and FinishSearch throws its result away.
    if (active_ == &agent) active_ = nullptr;
    LeaveCrowd(agent);
    agent.queued_ = agent.searching_ = false;
    agent.world_ = nullptr;
    agent.slot_ = -1;
}

void NavWorld::Request(NavMeshAgent& agent) {
    if (agent.queued_) return;  // the queued request reads the newest destination when its turn comes
    agent.queued_ = true;
    agent.queuedFrame_ = stats_.frames;
    queue_.push_back(&agent);
}

// Closes the gaps in place and renumbers the slots: [A, null, B] becomes [A, B] with B moving from
// slot 2 to 1. The write index never passes the read position, so no unread entry is overwritten.
void NavWorld::Compact() {
    if (agentHoles_ == 0 || stepping_) return;
    std::size_t w = 0;
    for (NavMeshAgent* agent : agents_) {
        if (!agent) continue;
        agent->slot_ = static_cast<std::int32_t>(w);
        agents_[w++] = agent;
    }
    agents_.resize(w);
    agentHoles_ = 0;
}

// ---------------------------------------------------------------- the crowd

void NavWorld::JoinCrowd(NavMeshAgent& agent) {
    // An agent that finds the crowd full keeps slot -1 and is walked along its corners by
    // MoveAgent, without avoidance.
    if (agent.crowdSlot_ >= 0 || crowdMembers_ >= crowdCapacity) return;
    if (!crowd_)
        crowd_ = std::make_unique<NavCrowd>(mesh_, crowdCapacity, 2.0f * mesh_.Settings().agentRadius);
    NavCrowd::AgentParams params;
    params.radius = mesh_.Settings().agentRadius;
    params.height = mesh_.Settings().agentHeight;
    params.speed = agent.speed_;
    params.acceleration = agent.acceleration;
    params.kind = agent.kind_;
    params.avoidance = agent.avoidance_;
    agent.crowdSlot_ = crowd_->Add(agent.position_, params);
    // Counted only when a slot was given, because LeaveCrowd subtracts one for each slot it gives
    // up.
    if (agent.crowdSlot_ >= 0) ++crowdMembers_;
}

void NavWorld::LeaveCrowd(NavMeshAgent& agent) {
    if (agent.crowdSlot_ < 0) return;
    if (crowd_) crowd_->Remove(agent.crowdSlot_);
    agent.crowdSlot_ = -1;
    --crowdMembers_;
}

void NavWorld::HaltInCrowd(NavMeshAgent& agent) {
    // A slot of 0 or more implies that crowd_ exists: JoinCrowd creates it before handing out
    // slots, and Build makes the agents leave before dropping it.
    if (agent.crowdSlot_ >= 0) crowd_->Halt(agent.crowdSlot_);
}

// Stops the agent dead where it stands (the crowd itself would slow it down over a while).
void NavWorld::HoldInCrowd(NavMeshAgent& agent) {
    if (agent.crowdSlot_ < 0) return;
    // Joining anew yields a crowd agent without a goal at the same position. Its slot may differ,
    // so an index read before this call must not be used after it.
    LeaveCrowd(agent);
    JoinCrowd(agent);
    agent.velocity_ = glm::vec3(0.0f);
}

void NavWorld::UpdateInCrowd(NavMeshAgent& agent) {
    if (agent.crowdSlot_ < 0) return;
    NavCrowd::AgentParams params;
    params.radius = mesh_.Settings().agentRadius;
    params.height = mesh_.Settings().agentHeight;
    params.speed = agent.speed_;
    params.acceleration = agent.acceleration;
    params.kind = agent.kind_;
    params.avoidance = agent.avoidance_;
    crowd_->SetParams(agent.crowdSlot_, params);
}

bool NavWorld::SearchingInCrowd(const NavMeshAgent& agent) const {
    return agent.crowdSlot_ >= 0 && crowd_->IsSearching(agent.crowdSlot_);
}

// The crowd searches the paths of its agents itself, a little every update.
void NavWorld::SendToCrowdGoal(NavMeshAgent& agent, const NavLocation& goal) {
    agent.pathEnd_ = goal.position;
    // Provisional: PathPending holds HasPath back while the crowd searches, and MoveCrowdAgent
    // then sets the real status. A stopped agent gets no goal here; SetStopped(false) requests it
    // again.
    agent.status_ = NavPathStatus::Complete;
    if (!agent.stopped_) crowd_->MoveTo(agent.crowdSlot_, goal);
}

// ---------------------------------------------------------------- the frame

void NavWorld::Step(float dt) {
    stepping_ = true;
    ++stats_.frames;
    // Tiles come before the version check and the check before the search, so an agent that a new
    // tile gives ground to can have its path searched in the same frame.
    if (mesh_.PendingTileCount() > 0) mesh_.BuildTiles(tilesPerFrame);
    Stopwatch watch(profiling);
    if (mesh_.Version() != checkedVersion_) {
        checkedVersion_ = mesh_.Version();
        CheckPaths();
    }
    Search();
    watch.AddTo(stats_.pathSeconds);
    Move(dt);
    watch.AddTo(stats_.moveSeconds);
    // Compact does nothing while this flag is set, so it has to be cleared first.
    stepping_ = false;
    Compact();
}

// After the mesh changed: agents find their place, paths through what closed are dropped and searched
// again, and partial paths are searched again in case what they could not reach has opened.
void NavWorld::CheckPaths() {
    for (NavMeshAgent* agent : agents_) {
        if (!agent) continue;
        if (!agent->placed_) {
            // An agent without a place tries again from its node each time the mesh changes, since
            // the new tiles may now lie under it.
            agent->Place(agent->GetNode().Position());
            if (agent->placed_ && agent->hasDestination_) Request(*agent);
            continue;
        }
        if (!agent->hasDestination_ || agent->InCrowd()) continue;  // the crowd checks its own paths
        if (PathBlocked(*agent)) {
            agent->ClearPath();
            Request(*agent);
        } else if (agent->status_ != NavPathStatus::Complete) {
            // The old path stays in use until the new result arrives, unlike a blocked one, which
            // is dropped at once.
            Request(*agent);
        }
    }
}

// Checks the corridor from the polygon that the last passed corner leaves, so that closed ground
// behind the agent does not matter. With nextCorner_ at 3 and cornerPolygons_[2] at 5, polygons 0
// to 4 are skipped.
bool NavWorld::PathBlocked(const NavMeshAgent& agent) const {
    if (agent.corridor_.empty()) return false;
    const std::size_t passed = agent.nextCorner_ > 0 ? agent.nextCorner_ - 1 : 0;
    const std::size_t from = passed < agent.cornerPolygons_.size() ? agent.cornerPolygons_[passed] : 0;
    for (std::size_t i = from; i < agent.corridor_.size(); ++i)
        if (!mesh_.IsPassable(agent.corridor_[i], agent.kind_)) return true;
    return false;
}

void NavWorld::Search() {
    // Locating and path building are charged after the fact, so the budget may go below zero: with
    // 5 steps left, starting a request leaves -3 and ends the loop. The search stays in active_
    // and goes on in the next step.
    int budget = searchStepsPerFrame;
    stats_.longestQueue = std::max(stats_.longestQueue, static_cast<int>(PendingRequests()));
    while (budget > 0) {
        if (!active_) {
            if (!StartNextSearch(budget)) break;
            continue;
        }
        bool done = false;
        const int used = mesh_.ContinueSearch(budget, done);
        budget -= used;
        stats_.searchSteps += used;
        if (done) FinishSearch(budget);
    }
    // Taking a request just advances queueHead_, so entries need no shifting; the list is emptied
    // once all have been read.
    if (queueHead_ == queue_.size()) {
        queue_.clear();
        queueHead_ = 0;
    }
}

// Takes the next request; false when none waits. A request that cannot start (no mesh under the agent
// or near its destination) ends at once with an invalid path.
bool NavWorld::StartNextSearch(int& budget) {
    while (queueHead_ < queue_.size()) {
        NavMeshAgent* agent = queue_[queueHead_++];
        if (!agent) continue;
        agent->queued_ = false;
        if (!agent->hasDestination_) continue;
        stats_.longestWaitFrames =
            std::max(stats_.longestWaitFrames, static_cast<int>(stats_.frames - agent->queuedFrame_));
        // Takes up a node moved from outside first, so that the search starts from its new place.
        agent->FollowNode();
        // Charged even when the request then fails, so a flood of unreachable goals is bounded as
        // well: a budget of 80 ends after ten of them.
        budget -= kLocateSteps;
        const NavLocation from = Locate(*agent);
        const NavLocation to = mesh_.FindNearest(agent->destination_, destinationReach, agent->kind_);
        if (agent->InCrowd() && from.Valid() && to.Valid()) {
            SendToCrowdGoal(*agent, to);
            return true;
        }
        if (!from.Valid() || !to.Valid() || !mesh_.BeginSearch(from, to, agent->kind_)) {
            agent->ClearPath();
            agent->status_ = NavPathStatus::Invalid;
            return true;
        }
        active_ = agent;
        // Remembers which destination this search serves, for FinishSearch to compare.
        activeSerial_ = agent->serial_;
        activeEnd_ = to;
        agent->searching_ = true;
        return true;
    }
    return false;
}

void NavWorld::FinishSearch(int& budget) {
    NavMeshAgent* agent = active_;
    active_ = nullptr;
    // Called even if the agent has gone, to close the mesh's search before the next one begins.
    const NavPathStatus status = mesh_.FinishSearch(scratchPath_);
    ++stats_.pathsFound;
    if (!agent) return;
    agent->searching_ = false;
    // A newer destination has queued a request of its own.
    if (agent->serial_ != activeSerial_ || !agent->hasDestination_) return;
    AssignPath(*agent, status, budget);
}

void NavWorld::AssignPath(NavMeshAgent& agent, NavPathStatus status, int& budget) {
    if (status == NavPathStatus::Invalid) {
        agent.ClearPath();
        agent.status_ = status;
        return;
    }
    // The agent walked on while its path was searched: the path starts where it stands now.
    budget -= kLocateSteps;
    const NavLocation here = Locate(agent);
    if (here.Valid()) {
        // If the agent now stands on the path's fourth polygon, the first three are cut off. If it
        // has left the path's polygons, the path stays whole.
        const auto it = std::find(scratchPath_.begin(), scratchPath_.end(), here.poly);
        if (it != scratchPath_.end()) scratchPath_.erase(scratchPath_.begin(), it);
    }
    budget -= static_cast<int>(scratchPath_.size());
    const bool whole = mesh_.StraightPath(agent.position_, activeEnd_.position, scratchPath_, maxPathCorners,
                                          agent.corners_, agent.cornerPolygons_);
    if (agent.corners_.empty()) {
        agent.ClearPath();
        agent.status_ = NavPathStatus::Invalid;
        return;
    }
    // cornerPolygons_ indexes the shortened path, so the corridor must be copied from that same
    // path.
    agent.corridor_.assign(scratchPath_.begin(), scratchPath_.end());
    agent.truncated_ = !whole;
    agent.status_ = status;
    agent.nextCorner_ = 0;
    agent.tailLengths_.resize(agent.corners_.size());
    // Sums the lengths from the end backwards: corners 3 and then 4 apart give tails of 7, 4 and
    // 0.
    float tail = 0.0f;
    for (std::size_t i = agent.corners_.size(); i-- > 0;) {
        agent.tailLengths_[i] = tail;
        if (i > 0) tail += glm::distance(agent.corners_[i - 1], agent.corners_[i]);
    }
}

void NavWorld::Move(float dt) {
    if (crowdMembers_ > 0 && dt > 0.0f) crowd_->Update(dt);
    // The count is taken beforehand and entries are read by index, so an agent added during the
    // loop cannot upset it and waits for the next step. One removed meanwhile shows up as null.
    const std::size_t count = agents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = agents_[i];
        if (!agent) continue;
        if (agent->InCrowd())
            MoveCrowdAgent(*agent, dt);
        else
            MoveAgent(*agent, dt);
    }
}

void NavWorld::MoveCrowdAgent(NavMeshAgent& agent, float dt) {
    agent.FollowNode();
    if (!agent.InCrowd()) return;  // placed anew, and the crowd had no room
    const int slot = agent.crowdSlot_;
    // Taken after FollowNode, which may itself have placed the agent elsewhere.
    const glm::vec3 start = agent.position_;
    agent.position_ = crowd_->Position(slot);
    agent.velocity_ = agent.stopped_ ? glm::vec3(0.0f) : crowd_->Velocity(slot);
    if (crowd_->HasFailed(slot))
        agent.status_ = NavPathStatus::Invalid;
    else if (crowd_->HasTarget(slot) && !crowd_->IsSearching(slot))
        agent.status_ = crowd_->IsPartial(slot) ? NavPathStatus::Partial : NavPathStatus::Complete;
    // The crowd would creep on toward the point for a long while; an agent that arrived stands.
    if (agent.HasArrived() && glm::length(agent.velocity_) > 0.0f) HoldInCrowd(agent);
    // The node is written only after a real move, which leaves the transform version of standing
    // agents unchanged.
    if (agent.position_ != start) agent.MoveNode(dt);
}

void NavWorld::MoveAgent(NavMeshAgent& agent, float dt) {
    agent.FollowNode();
    const glm::vec3 start = agent.position_;
    if (agent.placed_ && !agent.stopped_ && dt > 0.0f && agent.nextCorner_ < agent.corners_.size()) {
        float step = agent.speed_ * dt;
        // Shortens the last step to end at the stopping distance: with 5 left and 4.9 to keep, at
        // most 0.1 is walked.
        if (agent.stoppingDistance > 0.0f)
            step = std::min(step, std::max(0.0f, agent.RemainingDistance() - agent.stoppingDistance));
        // One step may pass several corners: with a step of 1 and a corner 0.4 ahead, 0.6 goes
        // into the next stretch. A corner at distance zero is passed at once, so the division
        // below has a length above zero.
        while (step > 0.0f && agent.nextCorner_ < agent.corners_.size()) {
            const glm::vec3 to = agent.corners_[agent.nextCorner_];
            const glm::vec3 d = to - agent.position_;
            const float len = glm::length(d);
            if (len <= step) {
                agent.position_ = to;
                step -= len;
                ++agent.nextCorner_;
            } else {
                agent.position_ += d * (step / len);
                step = 0.0f;
            }
        }
        // The corners kept ran out before the destination: go on from here.
        if (agent.nextCorner_ >= agent.corners_.size() && agent.truncated_) Request(agent);
    }
    // Derived from the distance really covered, so it is zero for an agent that stands. It has to
    // be set before MoveNode, which turns the node by it.
    agent.velocity_ = dt > 0.0f ? (agent.position_ - start) / dt : glm::vec3(0.0f);
    if (agent.position_ != start) agent.MoveNode(dt);
}

}  // namespace eh
