#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace eh {

// The game's one source of randomness. The generator (xoshiro256**, seeded through splitmix64) and
// every conversion are our own, so a seed gives the same sequence on every machine and library.
// Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Seeds from the wall clock and returns the seed used, so that a run can be logged and repeated.
    static std::uint64_t SeedFromClock();
    static std::uint64_t CurrentSeed();  // the last seed given

    static float Value();                      // [0, 1], both ends included
    static float Range(float min, float max);  // [min, max], both ends included
    static int Range(int min, int max);        // [min, max); min when max <= min
    static glm::vec2 InsideUnitCircle();       // uniform over the disc of radius 1
    static glm::vec3 InsideUnitSphere();       // uniform over the ball of radius 1
    static glm::vec3 OnUnitSphere();           // uniform over the sphere's surface

    static std::uint64_t NextBits();  // 64 raw bits
};

}  // namespace eh
