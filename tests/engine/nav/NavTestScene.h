#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh::test {

// Polygon flags the tests give meanings to, as the game gives its own.
constexpr std::uint16_t kGround = 1;
constexpr std::uint16_t kGate = 2;
constexpr int kSurvivors = 0;
constexpr int kMonsters = 1;

struct NavTestScene {
    NavTestScene() {
        Time::Reset();
        nav.SetFilter(kSurvivors, NavQueryFilter{kGround | kGate, 0});
        nav.SetFilter(kMonsters, NavQueryFilter{kGround, 0});
    }

    // A flat ground of the given size centred at the origin, its top at y = 0.
    static NavGeometry Ground(float sizeX, float sizeZ) {
        NavGeometry g;
        g.walkable.push_back(NavBox{{0.0f, -0.5f, 0.0f}, {sizeX, 1.0f, sizeZ}});
        return g;
    }
    static NavBox BoxOnGround(float x, float z, glm::vec3 size) {
        return NavBox{{x, 0.5f * size.y, z}, size};
    }

    NavMeshAgent* Agent(const std::string& name, glm::vec3 at, int kind = kSurvivors,
                        NavAvoidance avoidance = NavAvoidance::None) {
        Node* node = scene.CreateNode(name);
        node->SetPosition(at);
        auto* agent = node->AddComponent<NavMeshAgent>();
        agent->SetKind(kind);
        agent->SetAvoidance(avoidance);
        return agent;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Tick(1.0f / 60.0f);
    }
    // Runs frames until the agent has arrived (at least one), at most `limit`; returns how many ran.
    int FramesUntilArrived(NavMeshAgent& agent, int limit) {
        for (int i = 1; i <= limit; ++i) {
            scene.Tick(1.0f / 60.0f);
            if (!agent.PathPending() && agent.HasArrived()) return i;
        }
        return limit;
    }

    Scene scene;
    NavWorld nav{scene};
};

inline float DistanceXZ(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace eh::test
