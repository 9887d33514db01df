#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/NavGeometry.h"

namespace eh {

// Gives every area a colour (a voxel area code, 1..kMaxColours) that differs from the colours of
// the areas it touches, so that no polygon crosses an area's border, and finds the area of a polygon
// again from its colour and centre. Colours repeat far apart, so a location may have more areas
// than there are codes.
class NavAreaLayout {
public:
    static constexpr int kMaxColours = 62;

    // Throws std::invalid_argument when an area is empty or too many areas crowd one place.
    explicit NavAreaLayout(std::vector<NavArea> areas);

    int Count() const { return static_cast<int>(areas_.size()); }
    const NavArea& Area(int index) const { return areas_[index]; }
    std::uint8_t Colour(int index) const { return colours_[index]; }

    // The area (index) a polygon of this colour with this centre belongs to, or -1. `tolerance`
    // allows for the border cells the voxelisation adds.
    int Find(const glm::vec2& centre, std::uint8_t colour, float tolerance) const;

private:
    std::vector<NavArea> areas_;
    std::vector<std::uint8_t> colours_;
};

}  // namespace eh
