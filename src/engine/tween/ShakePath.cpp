/*
 * Computes the offsets of shakes, punches and jumps purely from their arguments, with no stored
 * state. Shake and Punch turn vibrato and duration into a segment count, find the segment that t
 * falls in, derive just the two waypoints around it and mix them linearly. Random values come from
 * hashing the seed with a salt, so one seed gives the same path in whatever order its times are
 * sampled. JumpArc stands apart and gets its parabola straight from t.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace eh {

namespace {

// The result lies in [0, 1): the 24 bits kept fit a float exactly, so it cannot round up to 1.
float Random01(std::uint32_t seed, std::uint32_t salt) {
    std::uint32_t h = seed ^ (salt * 0x9e3779b9u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// A uniform height plus a uniform angle around the z axis spreads the directions evenly over the
// sphere.
glm::vec3 RandomUnit(std::uint32_t seed, std::uint32_t salt) {
    const float z = 2.0f * Random01(seed, salt) - 1.0f;
    const float phi = 6.28318530718f * Random01(seed, salt + 0x51ed27u);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

glm::vec3 Perpendicular(const glm::vec3& d, const glm::vec3& hint) {
    glm::vec3 axis = glm::cross(d, hint);
    // With d and hint nearly parallel the cross product is too short to normalise, so a coordinate
    // axis that d does not lie along replaces the hint.
    if (glm::dot(axis, axis) < 1e-8f)
        axis = glm::cross(d, std::abs(d.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    return glm::normalize(axis);
}

// With count 5 and elasticity 0.5, waypoint 1 is 0.8 of the punch and waypoint 2 is 0.6 * -0.5 =
// -0.3 of it.
glm::vec3 PunchWaypoint(const glm::vec3& punch, int count, float elasticity, int i) {
    if (i <= 0 || i >= count) return glm::vec3(0.0f);
    const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(count);
    return punch * decay * ((i % 2 == 1) ? 1.0f : -elasticity);
}

// Linear between the waypoints either side of t; at t = 1 exactly the last one (zero).
template <class Waypoint>
glm::vec3 AlongPath(int count, float t, Waypoint waypoint) {
    const ShakePath::Point at = ShakePath::Locate(count, t);
    return ShakePath::Blend(waypoint(at.index), waypoint(at.index + 1), at.fraction);
}

}  // namespace

ShakePath::Point ShakePath::Locate(int count, float t) {
    const float segment = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
    // For count 10, t = 0.25 gives index 2 and fraction 0.5. At t = 1 the cap keeps index 9 with
    // fraction 1, so index + 1 never passes the last waypoint.
    const int i = std::min(static_cast<int>(segment), count - 1);
    return {i, segment - static_cast<float>(i)};
}

glm::vec3 ShakePath::Blend(const glm::vec3& from, const glm::vec3& to, float fraction) {
    return from * (1.0f - fraction) + to * fraction;
}

glm::vec3 ShakePath::ShakeWaypoint(const glm::vec3& strength, int count, float randomness, bool fadeOut,
                                   std::uint32_t seed, int i) {
    if (i <= 0 || i >= count) return glm::vec3(0.0f);
    // Salts four apart keep the stray angle and axis of one waypoint separate from its neighbours'
    // draws, while base uses salt 0 and is common to the whole path.
    const auto salt = static_cast<std::uint32_t>(i) * 4u;
    const glm::vec3 base = RandomUnit(seed, 0);
    glm::vec3 direction = (i % 2 == 1) ? base : -base;
    const float stray = glm::radians(randomness * Random01(seed, salt + 1));
    direction = glm::angleAxis(stray, Perpendicular(direction, RandomUnit(seed, salt + 2))) * direction;
    const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
    return direction * strength * fade;
}

int ShakePath::WaypointCount(int vibrato, float duration) {
    // The fraction is dropped: vibrato 10 over 0.75 s gives 7. Two segments are the least that
    // leave a waypoint between the two zero ends.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

glm::vec3 ShakePath::Shake(const glm::vec3& strength, int vibrato, float duration, float randomness,
                           bool fadeOut, std::uint32_t seed, float t) {
    const int count = WaypointCount(vibrato, duration);
    return AlongPath(count, t,
                     [&](int i) { return ShakeWaypoint(strength, count, randomness, fadeOut, seed, i); });
}

glm::vec3 ShakePath::Punch(const glm::vec3& punch, int vibrato, float duration, float elasticity, float t) {
    const int count = WaypointCount(vibrato, duration);
    return AlongPath(count, t, [&](int i) { return PunchWaypoint(punch, count, elasticity, i); });
}

// With 2 jumps, t = 0.25 gives f = 0.5 and height 1, the top of the first hop; t = 0.5 gives f =
// 0, the landing between hops.
float ShakePath::JumpArc(float t, int jumps) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float u = t * static_cast<float>(std::max(1, jumps));
    const float f = u - std::floor(u);
    return 4.0f * f * (1.0f - f);
}

}  // namespace eh
