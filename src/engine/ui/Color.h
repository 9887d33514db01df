#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace eh {

// Linear 0..1 RGBA, the way widgets store colours.
using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

// "red", "Gray", "#RRGGBB", "#RRGGBBAA"; nothing for anything else.
std::optional<Color> ParseColor(std::string_view text);

// Packs to 8-bit RGBA (r in the lowest byte), as the UI vertices carry it.
std::uint32_t PackColor(const Color& c);

}  // namespace eh
