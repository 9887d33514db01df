#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace eh {

// The paths of shakes and punches: waypoints at equal time steps, starting and ending on zero
// offset. The waypoints are derived from a seed on demand, so a shake needs no stored path.
struct ShakePath {
    static int WaypointCount(int vibrato, float duration);

    // Where t (0..1) falls on a path of `count` segments: `fraction` of the way from waypoint `index`
    // to the next.
    struct Point {
        int index;
        float fraction;
    };
    static Point Locate(int count, float t);
    // Waypoint i of a shake path (zero at both ends); Shake blends two neighbours of these.
    static glm::vec3 ShakeWaypoint(const glm::vec3& strength, int count, float randomness, bool fadeOut,
                                   std::uint32_t seed, int i);
    static glm::vec3 Blend(const glm::vec3& from, const glm::vec3& to, float fraction);

    // A random wander: each waypoint heads roughly opposite to the last (straying by up to
    // `randomness` degrees), scaled per axis by strength and, with fadeOut, shrinking to the end.
    static glm::vec3 Shake(const glm::vec3& strength, int vibrato, float duration, float randomness,
                           bool fadeOut, std::uint32_t seed, float t);

    // A spring: towards punch, back past the start by `elasticity` of that, and so on, decaying.
    static glm::vec3 Punch(const glm::vec3& punch, int vibrato, float duration, float elasticity, float t);

    // Height of the hop at t for `jumps` equal hops of height 1.
    static float JumpArc(float t, int jumps);
};

}  // namespace eh
