#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/nav/NavAreaLayout.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavSourceMesh.h"

namespace eh {

// Where one tile lies in the tile grid and in the world (XZ bounds).
struct TileFootprint {
    int x = 0;
    int z = 0;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// One tile in Detour's binary form (empty when nothing walkable lies in it), and the area index of
// each of its polygons (-1 for plain ground).
struct BakedTile {
    std::vector<unsigned char> bytes;
    std::vector<int> polygonAreas;
};

// Voxelises the source mesh inside one tile and turns it into polygons. The flags of each polygon come
// from `areaFlags` (by area index) or `groundFlags`. Throws std::runtime_error when a stage fails.
BakedTile BakeTile(const NavSourceMesh& source, const NavAreaLayout& areas,
                   const std::vector<std::uint16_t>& areaFlags, std::uint16_t groundFlags,
                   const NavMeshSettings& settings, const TileFootprint& tile);

}  // namespace eh
