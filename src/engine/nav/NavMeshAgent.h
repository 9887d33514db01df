#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavAvoidance.h"
#include "engine/nav/NavMesh.h"
#include "engine/runtime/Component.h"

namespace eh {

class NavWorld;

// A scene component that walks its node over the navigation mesh of its scene's navigation world.
// Without avoidance the agent follows the string-pulled path the world searched for it (within the
// world's budget per frame; meanwhile it goes on along its old path). With avoidance it steers through
// the world's crowd. Moving the node from outside places the agent anew where the node was put.
class NavMeshAgent : public Component, public NavAgent {
public:
    ~NavMeshAgent() override;

    float stoppingDistance = 0.0f;  // arrives this far (along the path) before the destination
    bool updateRotation = false;    // turn the node toward where it walks
    float angularSpeed = 360.0f;    // degrees per second, when turning
    float acceleration = 8.0f;      // units per second squared, when steering through the crowd

    // NavAgent
    bool IsAgentEnabled() const override;
    glm::vec3 AgentPosition() const override;
    bool HasCompletePath(const glm::vec3& to) override;
    bool CanReach(const glm::vec3& to, float within) override;
    void SetAgentEnabled(bool enabled) override;
    bool SetDestination(const glm::vec3& target) override;
    float Speed() const override { return speed_; }
    void SetSpeed(float unitsPerSecond) override;
    bool IsStopped() const override { return stopped_; }
    void SetStopped(bool stopped) override;
    glm::vec3 Velocity() const override { return velocity_; }
    bool IsOnNavMesh() const override;

    // The filter of the navigation world this agent walks by.
    int Kind() const { return kind_; }
    void SetKind(int kind);
    NavAvoidance Avoidance() const { return avoidance_; }
    void SetAvoidance(NavAvoidance avoidance);
    // In the crowd (with avoidance, and there was room).
    bool InCrowd() const { return crowdSlot_ >= 0; }

    glm::vec3 Destination() const { return destination_; }
    bool HasPath() const;
    bool PathPending() const;
    NavPathStatus PathStatus() const { return status_; }
    // Along the path to its end (the destination, or the nearest reachable point).
    float RemainingDistance() const;
    // Has a path and stands at its end (or within the stopping distance of it).
    bool HasArrived() const;
    // Puts the agent on the mesh nearest to `position`; false when no mesh is near.
    bool Warp(const glm::vec3& position);
    void ResetPath();
    // The corners of the path ahead (agents outside the crowd).
    const std::vector<glm::vec3>& Corners() const { return corners_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    void Join();
    void Leave();
    void Place(const glm::vec3& position);
    // Something else moved the node: the agent takes up where it was put.
    void FollowNode();
    void ClearPath();
    void MoveNode(float dt);

    NavWorld* world_ = nullptr;
    std::int32_t slot_ = -1;
    std::int32_t crowdSlot_ = -1;
    int kind_ = 0;
    NavAvoidance avoidance_ = NavAvoidance::None;
    float speed_ = 3.5f;
    bool stopped_ = false;

    bool placed_ = false;
    glm::vec3 position_{0.0f};
    glm::vec3 velocity_{0.0f};
    float yaw_ = 0.0f;               // radians, when turning the node
    std::uint64_t nodeVersion_ = 0;  // the node's transform as this agent last left it

    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 pathEnd_{0.0f};
    std::uint32_t serial_ = 0;  // bumps with every new destination
    bool queued_ = false;
    std::int64_t queuedFrame_ = 0;
    bool searching_ = false;
    NavPathStatus status_ = NavPathStatus::Invalid;

    std::vector<NavPolyRef> corridor_;
    std::vector<glm::vec3> corners_;
    std::vector<int> cornerPolygons_;  // index in corridor_ of the polygon each corner leaves
    std::vector<float> tailLengths_;   // path length from each corner to the end
    std::size_t nextCorner_ = 0;
    bool truncated_ = false;  // more corners lie beyond the last one kept
};

}  // namespace eh
