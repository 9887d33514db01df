/*
 * Wraps a dtCrowd so that callers deal in slot indices and NavLocation values. Add gives a slot,
 * MoveTo files a request, and Update does the path searching and the movement; the queries then
 * read the state Update left behind. The crowd works on the Detour mesh it was constructed with,
 * so the NavMesh must outlive it, and a new NavMesh::Begin, which replaces that mesh, calls for a
 * new crowd.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <stdexcept>

namespace eh {

namespace {

// Detour allocates the crowd with its own allocator, so it has to go back through dtFreeCrowd.
struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Velocity sampling of the two avoidance qualities (the coarse and the fine set of Detour's demo).
dtObstacleAvoidanceParams AvoidanceParams(const dtObstacleAvoidanceParams& base, bool fine) {
    dtObstacleAvoidanceParams p = base;
    p.velBias = 0.5f;
    // The fine set tries 7 directions on 3 rings and refines in 3 passes; the coarse one tries 5
    // on 2 rings in a single pass.
    p.adaptiveDivs = fine ? 7 : 5;
    p.adaptiveRings = fine ? 3 : 2;
    p.adaptiveDepth = fine ? 3 : 1;
    return p;
}

glm::vec3 ToGlm(const float* v) {
    return glm::vec3(v[0], v[1], v[2]);
}

}  // namespace

struct NavCrowd::Impl {
    NavMesh& mesh;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    explicit Impl(NavMesh& m) : mesh(m) {}

    dtCrowdAgentParams DetourParams(const AgentParams& p) const {
        dtCrowdAgentParams d{};
        d.radius = p.radius;
        d.height = p.height;
        d.maxAcceleration = p.acceleration;
        d.maxSpeed = p.speed;
        // Both ranges scale with the agent: a radius of 0.5 looks 6 units around for neighbours
        // and 15 units ahead to shorten its path.
        d.collisionQueryRange = p.radius * 12.0f;
        d.pathOptimizationRange = p.radius * 30.0f;
        d.separationWeight = 2.0f;
        d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // These are the slots the constructor fills, 0 with the coarse set and 1 with the fine
        // one; NavAvoidance::None also lands on 0.
        d.obstacleAvoidanceType = p.avoidance == NavAvoidance::High ? 1 : 0;
        // Indexes the crowd's filters that Update refreshes, so kind must lie in
        // 0..kMaxNavAgentKinds-1.
        d.queryFilterType = static_cast<unsigned char>(p.kind);
        return d;
    }
    const dtCrowdAgent* Agent(int i) const { return crowd->getAgent(i); }
};

NavCrowd::NavCrowd(NavMesh& mesh, int capacity, float maxAgentRadius) : impl_(std::make_unique<Impl>(mesh)) {
    impl_->crowd.reset(dtAllocCrowd());
    auto* detourMesh = static_cast<dtNavMesh*>(mesh.DetourMesh());
    if (!impl_->crowd || !detourMesh || !impl_->crowd->init(capacity, maxAgentRadius, detourMesh))
        throw std::runtime_error("navigation crowd: cannot set it up");
    const dtObstacleAvoidanceParams base = *impl_->crowd->getObstacleAvoidanceParams(0);
    const dtObstacleAvoidanceParams low = AvoidanceParams(base, false);
    const dtObstacleAvoidanceParams high = AvoidanceParams(base, true);
    impl_->crowd->setObstacleAvoidanceParams(0, &low);
    impl_->crowd->setObstacleAvoidanceParams(1, &high);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
NavCrowd::~NavCrowd() = default;

int NavCrowd::Add(const glm::vec3& position, const AgentParams& params) {
    const dtCrowdAgentParams p = impl_->DetourParams(params);
    const float pos[3] = {position.x, position.y, position.z};
    const int index = impl_->crowd->addAgent(pos, &p);
    if (index < 0) return -1;
    // Detour hands out a slot even when it finds no polygon near the position, and marks the agent
    // invalid; the slot is given back so that it does not stay occupied.
    if (impl_->Agent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        impl_->crowd->removeAgent(index);
        return -1;
    }
    return index;
}

// The index may be handed out again by a later Add, so callers must drop it.
void NavCrowd::Remove(int agent) {
    impl_->crowd->removeAgent(agent);
}

// Replaces the whole set: fields the caller leaves at their defaults overwrite the earlier values.
void NavCrowd::SetParams(int agent, const AgentParams& params) {
    const dtCrowdAgentParams p = impl_->DetourParams(params);
    impl_->crowd->updateAgentParameters(agent, &p);
}

// True means the request was accepted, not that the target can be reached. The path is searched
// during later updates; HasFailed and IsPartial tell how it ended.
bool NavCrowd::MoveTo(int agent, const NavLocation& target) {
    const float pos[3] = {target.position.x, target.position.y, target.position.z};
    return impl_->crowd->requestMoveTarget(agent, target.poly, pos);
}

void NavCrowd::Halt(int agent) {
    impl_->crowd->resetMoveTarget(agent);
}

// Filters are copied before the update because the path searches inside it use them; a
// NavMesh::SetFilter call thus takes effect here at the next update.
void NavCrowd::Update(float dt) {
    // The crowd keeps filters of its own: they follow the mesh's.
    for (int kind = 0; kind < kMaxNavAgentKinds; ++kind) {
        dtQueryFilter* f = impl_->crowd->getEditableFilter(kind);
        f->setIncludeFlags(impl_->mesh.Filter(kind).includeFlags);
        f->setExcludeFlags(impl_->mesh.Filter(kind).excludeFlags);
    }
    impl_->crowd->update(dt, nullptr);
}

// This and the queries below expect a slot that Add returned.
glm::vec3 NavCrowd::Position(int agent) const {
    return ToGlm(impl_->Agent(agent)->npos);
}

glm::vec3 NavCrowd::Velocity(int agent) const {
    return ToGlm(impl_->Agent(agent)->vel);
}

// Also true while the path is still being searched; IsSearching tells the two apart.
bool NavCrowd::HasTarget(int agent) const {
    const unsigned char s = impl_->Agent(agent)->targetState;
    return s != DT_CROWDAGENT_TARGET_NONE && s != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavCrowd::HasFailed(int agent) const {
    return impl_->Agent(agent)->targetState == DT_CROWDAGENT_TARGET_FAILED;
}

bool NavCrowd::IsSearching(int agent) const {
    const unsigned char s = impl_->Agent(agent)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::IsPartial(int agent) const {
    return impl_->Agent(agent)->partial;
}

}  // namespace eh
