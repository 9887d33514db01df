#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/nav/NavAvoidance.h"
#include "engine/nav/NavMesh.h"

namespace eh {

// Detour's crowd over a navigation mesh: agents that follow their paths while keeping clear of each
// other. Agents are slots by index; the crowd searches their paths itself, a little every update.
class NavCrowd {
public:
    struct AgentParams {
        float radius = 0.5f;
        float height = 2.0f;
        float speed = 3.5f;
        float acceleration = 8.0f;
        int kind = 0;
        NavAvoidance avoidance = NavAvoidance::Low;
    };

    // Throws std::runtime_error when Detour cannot set the crowd up.
    NavCrowd(NavMesh& mesh, int capacity, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The slot of a new agent, or -1 when the crowd is full or `position` is not on the mesh.
    int Add(const glm::vec3& position, const AgentParams& params);
    void Remove(int agent);
    void SetParams(int agent, const AgentParams& params);
    bool MoveTo(int agent, const NavLocation& target);
    void Halt(int agent);

    void Update(float dt);

    glm::vec3 Position(int agent) const;
    glm::vec3 Velocity(int agent) const;
    bool HasTarget(int agent) const;
    bool HasFailed(int agent) const;  // no path could be found to the last target
    bool IsSearching(int agent) const;
    bool IsPartial(int agent) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eh
