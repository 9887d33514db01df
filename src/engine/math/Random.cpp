/*
 * Generates repeatable random numbers from two separate streams, one for the game and one for
 * presentation, so that draws from one do not shift the other. Random::Seed sets both from a
 * single number, and Random's drawing functions forward to the game stream. Within a stream every
 * result is built on NextBits, so the number and order of calls decide what comes next.
 */
#include "engine/math/Random.h"

#include <chrono>
#include <cmath>

namespace eh {

namespace {

// Keeps the presentation stream's sequence apart from the game's for the same seed.
constexpr std::uint64_t kPresentationSalt = 0x5DEECE66Dull;

// Starts at the same 0 that GameStream is seeded with, so CurrentSeed is right even before Seed is
// called.
std::uint64_t currentSeed = 0;

// Advances `x` through the reference, so repeated calls on one variable give successive values.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must be from 1 to 63; with 0 the right shift would be by 64, which is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

RandomStream& GameStream() {
    static RandomStream stream(0);
    return stream;
}

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) {
    Seed(seed);
}

void RandomStream::Seed(std::uint64_t seed) {
    // `seed` is a local copy that moves on with each word. The mixing also keeps a seed of 0 from
    // producing an all-zero state, which the generator could never leave.
    for (auto& word : state_)
        word = SplitMix64(seed);
}

// xoshiro256** by Blackman and Vigna.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t* s = state_;
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    // Both `result` and `t` need the old s[1], so they are taken before the state is updated.
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

float RandomStream::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
    constexpr float scale = 1.0f / 16777215.0f;
    return static_cast<float>(NextBits() >> 40) * scale;
}

float RandomStream::SignedValue() {
    return Value() * 2.0f - 1.0f;
}

float RandomStream::Range(float min, float max) {
    // Rounding can push the sum slightly past an end, so it is clamped. Ordering the bounds first
    // lets `min` be greater than `max`.
    const float value = min + (max - min) * Value();
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    return std::fmin(std::fmax(value, low), high);
}

int RandomStream::Range(int min, int max) {
    // `max` is excluded, so Range(0, 3) gives 0, 1 or 2. An empty or reversed range returns `min`
    // without using up a draw.
    if (max <= min) return min;
    // Subtracted in 64 bits, because the distance between two ints may not fit in an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejecting the top partial block keeps every result equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t bits = NextBits();
    while (bits >= limit)
        bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

glm::vec2 RandomStream::InsideUnitCircle() {
    // Points are drawn in the enclosing square and redrawn when outside the circle, which keeps
    // the density even. About 79% are accepted, so the number of draws varies.
    for (;;) {
        const glm::vec2 p(SignedValue(), SignedValue());
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(SignedValue(), SignedValue(), SignedValue());
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 RandomStream::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float lengthSquared = glm::dot(p, p);
        // Points within 0.001 of the centre are redrawn, as dividing by a tiny or zero length
        // would give a poor direction or NaN.
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

void Random::Seed(std::uint64_t seed) {
    currentSeed = seed;
    GameStream().Seed(seed);
    Presentation().Seed(seed ^ kPresentationSalt);
}

std::uint64_t Random::SeedFromClock() {
    std::uint64_t mixer =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Passing the returned seed to Seed later replays the same sequences.
    const std::uint64_t seed = SplitMix64(mixer);
    Seed(seed);
    return seed;
}

std::uint64_t Random::CurrentSeed() {
    return currentSeed;
}

RandomStream& Random::Presentation() {
    // Equals the state after Seed(0), since 0 ^ kPresentationSalt is the salt itself.
    static RandomStream stream(kPresentationSalt);
    return stream;
}

std::uint64_t Random::NextBits() {
    return GameStream().NextBits();
}
float Random::Value() {
    return GameStream().Value();
}
float Random::Range(float min, float max) {
    return GameStream().Range(min, max);
}
int Random::Range(int min, int max) {
    return GameStream().Range(min, max);
}
glm::vec2 Random::InsideUnitCircle() {
    return GameStream().InsideUnitCircle();
}
glm::vec3 Random::InsideUnitSphere() {
    return GameStream().InsideUnitSphere();
}
glm::vec3 Random::OnUnitSphere() {
    return GameStream().OnUnitSphere();
}

}  // namespace eh
