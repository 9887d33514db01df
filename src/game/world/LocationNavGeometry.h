#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav/NavGeometry.h"

namespace eh {

class LocationZones;
class Zone;

// A gate passage or a fence section: an area of its own over the ground it covers.
struct NavWallArea {
    int id = 0;
    NavBox box;
    std::uint16_t flags = 0;
};

// What a location's navigation mesh is built from: the ground of every zone (a bridge's planks for a
// bridge) as walkable surfaces, each zone's tile as the area of its ZoneIndex, the walls' areas over
// them, and every static solid collider and NavObstacle of the location cut out. The zones' own walls
// are left out (a locked zone is closed by its area's flags instead), and so are solids standing in a
// gate passage or a fence section, which their areas open and close.
class LocationNavGeometry {
public:
    static NavGeometry Of(const LocationZones& location, const std::vector<NavWallArea>& walls);
    // The flags of a zone's area as it stands now.
    static std::uint16_t ZoneFlags(const Zone& zone);
    // The flags of a wall's area as it stands now: closed while the zone under its middle is locked
    // (or there is none), so that a gate or a gap never opens ground the zones keep shut.
    static std::uint16_t WallFlags(const LocationZones& location, const NavWallArea& wall);
    // The ground a zone gives to walk on.
    static NavBox ZoneGround(const Zone& zone);
};

}  // namespace eh
