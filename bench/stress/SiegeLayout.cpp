/*
 * Draws the positions of boxes, targets and monsters from two fixed seeds, and supplies the later
 * target draws and the boxes for the navigation mesh.
 */
#include "bench/stress/SiegeLayout.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eh {

namespace {

constexpr std::uint32_t kBoxSeed = 12345;
constexpr std::uint32_t kAgentSeed = 54321;

// The generator yields 1 to 2147483646, so the result lies strictly between 0 and 1 and floor(n *
// Unit) stays within 0 to n - 1.
double Unit(std::minstd_rand& rng) {
    return static_cast<double>(rng()) / 2147483647.0;
}

}  // namespace

SiegeLayout SiegeLayout::Make(int agentCount) {
    SiegeLayout layout;
    std::minstd_rand boxes(kBoxSeed);
    while (static_cast<int>(layout.boxCentres.size()) < kBoxCount) {
        const double x = -40.0 + 80.0 * Unit(boxes);
        const double z = -40.0 + 80.0 * Unit(boxes);
        if (std::sqrt(x * x + z * z) < kBoxClearRadius) continue;
        layout.boxCentres.emplace_back(static_cast<float>(x), 0.5f * kBoxSize, static_cast<float>(z));
    }
    for (int k = 0; k < kTargetCount; ++k) {
        const double a = 2.0 * glm::pi<double>() * k / kTargetCount;
        layout.targets.emplace_back(kTargetRing * std::cos(a), 0.0f, kTargetRing * std::sin(a));
    }
    std::minstd_rand agents(kAgentSeed);
    for (int i = 0; i < agentCount; ++i) {
        AgentStart start;
        const double a = 2.0 * glm::pi<double>() * Unit(agents);
        start.spawn = glm::vec3(kSpawnRing * std::cos(a), 0.0f, kSpawnRing * std::sin(a));
        // Each agent takes three draws in a fixed order: angle, target, seed. A larger agentCount
        // therefore leaves the earlier agents unchanged.
        start.firstTarget = static_cast<int>(std::floor(kTargetCount * Unit(agents)));
        start.seed = static_cast<std::uint32_t>(agents());
        layout.agents.push_back(start);
    }
    return layout;
}

int SiegeLayout::NextTarget(int current, std::minstd_rand& agentGenerator) {
    // The step is 1 to 7 of 8 targets, so it cannot come round to `current`: from 6, a step of 3
    // gives 9 % 8 = 1.
    const int step = 1 + static_cast<int>(std::floor((kTargetCount - 1) * Unit(agentGenerator)));
    return (current + step) % kTargetCount;
}

NavGeometry SiegeLayout::Geometry() const {
    NavGeometry g;
    g.walkable.push_back(NavBox{{0.0f, -0.5f, 0.0f}, {kGroundSize, 1.0f, kGroundSize}});
    for (const glm::vec3& c : boxCentres)
        g.obstacles.push_back(NavBox{c, glm::vec3(kBoxSize)});
    return g;
}

}  // namespace eh
