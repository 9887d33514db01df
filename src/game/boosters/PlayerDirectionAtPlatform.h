#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace eh {

// The quarters of a zone's ground a booster may land in, named from the hero's side of the zone.
enum class PlayerDirectionAtPlatform { DownRight, DownLeft, UpRight, UpLeft };

// The quarter the hero stands in, relative to the zone's position; none when the hero is level with
// it in x or z.
std::optional<PlayerDirectionAtPlatform> QuarterOf(const glm::vec3& zonePosition, const glm::vec3& hero);
// The centre of a quarter of a zone's ground of that size (x, z).
glm::vec3 QuarterCentre(const glm::vec3& zonePosition, glm::vec2 size, PlayerDirectionAtPlatform quarter);

}  // namespace eh
