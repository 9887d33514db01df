#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace eh {

// A box standing upright, turned about the vertical axis by `yawDegrees`.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float yawDegrees = 0.0f;

    // A flat walkable surface of the given extent at height `top`.
    static NavBox Plane(const glm::vec3& centerOnTop, float sizeX, float sizeZ) {
        return NavBox{centerOnTop, glm::vec3(sizeX, 0.0f, sizeZ), 0.0f};
    }
    float Top() const { return center.y + 0.5f * size.y; }
};

// A region of the ground (axis-aligned in XZ, every height) whose polygons form an area of their own,
// so that opening or closing it is a change of polygon flags. Where areas overlap, the later one wins.
struct NavArea {
    int id = 0;
    glm::vec2 min{0.0f};  // x, z
    glm::vec2 max{0.0f};
    std::uint16_t flags = 1;  // the flags its polygons start with; 0 makes it impassable to every filter
};

// What a location's navigation mesh is built from: the surfaces agents walk on, the static solids
// cut out of them (buildings, trunks, rocks, walls) and the areas marked on the result.
struct NavGeometry {
    std::vector<NavBox> walkable;
    std::vector<NavBox> obstacles;
    std::vector<NavArea> areas;
    std::uint16_t groundFlags = 1;  // flags of polygons outside every area; must not be 0
};

}  // namespace eh
