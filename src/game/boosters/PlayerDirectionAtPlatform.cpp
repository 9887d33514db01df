/*
 * Sorts a point into one of four quarters around a zone's position by the signs of its x and z
 * offsets, and gives the middle point of a quarter.
 */
#include "game/boosters/PlayerDirectionAtPlatform.h"

namespace eh {

std::optional<PlayerDirectionAtPlatform> QuarterOf(const glm::vec3& zonePosition, const glm::vec3& hero) {
    const float dx = hero.x - zonePosition.x;
    const float dz = hero.z - zonePosition.z;
    // Only an exactly zero offset counts as level; 0.01 to one side already gives a quarter.
    if (dx == 0.0f || dz == 0.0f) return std::nullopt;
    if (dz > 0.0f)
        return dx < 0.0f ? PlayerDirectionAtPlatform::DownRight : PlayerDirectionAtPlatform::DownLeft;
    return dx < 0.0f ? PlayerDirectionAtPlatform::UpRight : PlayerDirectionAtPlatform::UpLeft;
}

glm::vec3 QuarterCentre(const glm::vec3& zonePosition, glm::vec2 size, PlayerDirectionAtPlatform quarter) {
    // A quarter's centre lies a quarter of the full size from the middle: a width of 6 gives 1.5.
    const float x = size.x / 4.0f;
    const float z = size.y / 4.0f;
    switch (quarter) {
        case PlayerDirectionAtPlatform::DownRight:
            return zonePosition + glm::vec3(-x, 0.0f, z);
        case PlayerDirectionAtPlatform::DownLeft:
            return zonePosition + glm::vec3(x, 0.0f, z);
        case PlayerDirectionAtPlatform::UpRight:
            return zonePosition + glm::vec3(-x, 0.0f, -z);
        case PlayerDirectionAtPlatform::UpLeft:
            return zonePosition + glm::vec3(x, 0.0f, -z);
    }
    return zonePosition;
}

}  // namespace eh
