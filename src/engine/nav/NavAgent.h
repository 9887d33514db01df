#pragma once

#include <glm/glm.hpp>

namespace eh {

// What game code asks of a navigation agent: where it goes, how fast, and whether a complete path
// leads to a point.
class NavAgent {
public:
    virtual ~NavAgent() = default;
    virtual bool IsAgentEnabled() const = 0;
    virtual glm::vec3 AgentPosition() const = 0;
    virtual bool HasCompletePath(const glm::vec3& to) = 0;
};

}  // namespace eh
