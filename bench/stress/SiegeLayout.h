#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/nav/NavGeometry.h"

namespace eh {

// The fixed layout of the night-siege stress scene, drawn from seeded generators so that every run
// and every machine sees the same one.
struct SiegeLayout {
    static constexpr float kGroundSize = 80.0f;
    static constexpr int kBoxCount = 40;
    static constexpr float kBoxSize = 2.0f;
    static constexpr float kBoxClearRadius = 10.0f;
    static constexpr int kTargetCount = 8;
    static constexpr float kTargetRing = 6.0f;
    static constexpr float kSpawnRing = 35.0f;

    struct AgentStart {
        glm::vec3 spawn{0.0f};
        int firstTarget = 0;
        std::uint32_t seed = 0;  // of the agent's own generator for later targets
    };

    std::vector<glm::vec3> boxCentres;
    std::vector<glm::vec3> targets;
    std::vector<AgentStart> agents;

    static SiegeLayout Make(int agentCount);
    // The ground with the boxes standing on it, as the navigation mesh is built from.
    NavGeometry Geometry() const;
    // The target after `current`, drawn from the agent's own generator: never the same one.
    static int NextTarget(int current, std::minstd_rand& agentGenerator);
};

}  // namespace eh
