#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace eh {

// One generator of random numbers (xoshiro256**, seeded through splitmix64). The generator and every
// conversion are our own, so a seed gives the same sequence on every machine and library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);
    void Seed(std::uint64_t seed);

    float Value();                      // [0, 1], both ends included
    float Range(float min, float max);  // [min, max], both ends included
    int Range(int min, int max);        // [min, max); min when max <= min
    glm::vec2 InsideUnitCircle();       // uniform over the disc of radius 1
    glm::vec3 InsideUnitSphere();       // uniform over the ball of radius 1
    glm::vec3 OnUnitSphere();           // uniform over the sphere's surface
    std::uint64_t NextBits();           // 64 raw bits

private:
    float SignedValue();  // [-1, 1]
    std::uint64_t state_[4];
};

// The game's randomness: one stream for the rules of play, and one for presentation (which clip of a
// sound plays, how an effect scatters), so that what is shown or heard, or whether anything is drawn
// at all, never changes the game. `Seed` seeds both, each in its own way. Main thread only.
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

    // The stream of presentation code; game rules never draw from it.
    static RandomStream& Presentation();
};

}  // namespace eh
