#pragma once

#include <glm/glm.hpp>

namespace eh {

// What game code asks of a navigation agent: where it goes, how fast, whether it stands still or
// walks, whether it is on the mesh, and whether a complete path leads to a point.
class NavAgent {
public:
    virtual ~NavAgent() = default;
    virtual bool IsAgentEnabled() const = 0;
    virtual glm::vec3 AgentPosition() const = 0;
    virtual bool HasCompletePath(const glm::vec3& to) = 0;
    // A complete path to a point of the mesh no further than `within` from `to` (flat distance):
    // the agent can come that close. A bare complete path may end at the mesh nearest a point
    // several units off it, such as one behind a wall.
    virtual bool CanReach(const glm::vec3& to, float /*within*/) { return HasCompletePath(to); }

    virtual void SetAgentEnabled(bool enabled) = 0;
    // Asks for a path; the agent walks once it is found (false when the agent cannot ask now).
    virtual bool SetDestination(const glm::vec3& target) = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float unitsPerSecond) = 0;
    // A stopped agent keeps its path and goes on along it when it is no longer stopped.
    virtual bool IsStopped() const = 0;
    virtual void SetStopped(bool stopped) = 0;
    virtual glm::vec3 Velocity() const = 0;
    virtual bool IsOnNavMesh() const = 0;
};

}  // namespace eh
