#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavQueryFilter.h"

namespace eh {

class Scene;
class NavMeshAgent;
class NavCrowd;

// What the navigation world did since its counters were last reset.
struct NavStats {
    std::int64_t pathsFound = 0;
    std::int64_t searchSteps = 0;  // polygons expanded by path searches
    std::int64_t frames = 0;
    int longestQueue = 0;
    int longestWaitFrames = 0;  // between a request and the start of its search
    double pathSeconds = 0.0;   // searching and string-pulling (measured while `profiling` is on)
    double moveSeconds = 0.0;   // moving the agents and their nodes (likewise)
};

// The navigation of one scene (one location): its mesh, built tile by tile over frames, the agents
// walking it, and the path searches they ask for, done within a budget per frame so that many
// requests at once never make a long frame. Create it after its scene and destroy it before; agents
// enabled while it exists join it. It steps after LateUpdate in every frame.
class NavWorld {
public:
    explicit NavWorld(Scene& scene);
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // The world attached to a scene, or none.
    static NavWorld* For(const Scene& scene);

    // Starts a mesh for the geometry; `tilesPerFrame` tiles go up in each following frame.
    void Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
    // The same, all tiles at once.
    void BuildNow(const NavGeometry& geometry, const NavMeshSettings& settings = {});
    bool IsBuilt() const { return mesh_.IsComplete(); }
    NavMesh& Mesh() { return mesh_; }
    const NavMesh& Mesh() const { return mesh_; }

    bool SetAreaFlags(int areaId, std::uint16_t flags) { return mesh_.SetAreaFlags(areaId, flags); }
    std::uint16_t AreaFlags(int areaId) const { return mesh_.AreaFlags(areaId); }
    void SetFilter(int kind, const NavQueryFilter& filter) { mesh_.SetFilter(kind, filter); }

    // The nearest point of the mesh the kind may walk, within `reach` of `p` (horizontally and vertically).
    NavLocation Sample(const glm::vec3& p, int kind, const glm::vec3& reach) const;
    // Whether a path for the kind leads all the way from one point to the other.
    bool HasCompletePath(const glm::vec3& from, const glm::vec3& to, int kind) const;
    // The corners of a complete path for the kind from one point to the other (both ends included);
    // false without one.
    bool FindCorners(const glm::vec3& from, const glm::vec3& to, int kind,
                     std::vector<glm::vec3>& corners) const;
    // A complete path that ends within `within` of `to` on the ground plane.
    bool CanReach(const glm::vec3& from, const glm::vec3& to, int kind, float within) const;

    int tilesPerFrame = 1;
    // Search steps (polygons expanded) allowed in one frame, shared by every waiting request.
    int searchStepsPerFrame = 2048;
    // How far from the mesh an agent may stand, and a destination may lie, and still count.
    glm::vec3 agentReach{1.0f, 2.0f, 1.0f};
    glm::vec3 destinationReach{4.0f, 4.0f, 4.0f};
    int maxPathCorners = 64;
    // Agents with avoidance beyond this many walk without it.
    int crowdCapacity = 128;

    bool profiling = false;
    const NavStats& Stats() const { return stats_; }
    std::size_t AgentCount() const { return agents_.size() - agentHoles_; }
    std::size_t PendingRequests() const { return queue_.size() - queueHead_ + (active_ ? 1 : 0); }

    // One frame: tiles, path checks after mesh changes, path searches, movement.
    void Step(float dt);

private:
    friend class NavMeshAgent;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Request(NavMeshAgent& agent);
    NavLocation Locate(const NavMeshAgent& agent) const;

    void JoinCrowd(NavMeshAgent& agent);
    void LeaveCrowd(NavMeshAgent& agent);
    void HaltInCrowd(NavMeshAgent& agent);
    void HoldInCrowd(NavMeshAgent& agent);
    void UpdateInCrowd(NavMeshAgent& agent);
    bool SearchingInCrowd(const NavMeshAgent& agent) const;
    void SendToCrowdGoal(NavMeshAgent& agent, const NavLocation& goal);

    void CheckPaths();
    bool PathBlocked(const NavMeshAgent& agent) const;
    void Search();
    bool StartNextSearch(int& budget);
    void FinishSearch(int& budget);
    void AssignPath(NavMeshAgent& agent, NavPathStatus status, int& budget);
    void Move(float dt);
    void MoveAgent(NavMeshAgent& agent, float dt);
    void MoveCrowdAgent(NavMeshAgent& agent, float dt);
    void Compact();

    Scene& scene_;
    NavMesh mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    int crowdMembers_ = 0;
    int systemId_ = 0;
    std::vector<NavMeshAgent*> agents_;  // in joining order, with holes until compacted
    std::size_t agentHoles_ = 0;
    std::vector<NavMeshAgent*> queue_;  // requests in order; consumed from queueHead_
    std::size_t queueHead_ = 0;
    NavMeshAgent* active_ = nullptr;  // whose search is under way
    std::uint32_t activeSerial_ = 0;
    NavLocation activeEnd_;
    std::vector<NavPolyRef> scratchPath_;
    mutable std::vector<NavPolyRef> queryPath_;
    std::uint64_t checkedVersion_ = 0;
    bool stepping_ = false;
    NavStats stats_;
};

}  // namespace eh
