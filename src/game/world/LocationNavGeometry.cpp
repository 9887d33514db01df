/*
 * Turns a location's zones, walls and colliders into plain boxes and areas for the mesh, reading
 * the world without changing it. Of lays down the zones' ground and tile areas, then the wall
 * areas, then the obstacles; wall areas are made before AddSolids because they decide which solids
 * are skipped. ZoneFlags and WallFlags can also be called alone, so open and closed states can be
 * refreshed by the same rules the build used.
 */
#include "game/world/LocationNavGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/NavAgentKind.h"
#include "game/world/BridgeZone.h"
#include "game/world/LocationZones.h"
#include "game/world/NavObstacle.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

constexpr float kTile = 6.0f;
// The planks of a bridge, across it (the bridge's kind lays them 2.6 wide).
constexpr float kBridgeWidth = 2.6f;

// The turn of a node about the vertical axis, as a navigation box takes it: +x toward -z for a
// positive angle.
float YawDegrees(const Node& node) {
    const glm::vec3 x = node.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-x.z, x.x));
}

// An area has no rotation, so this takes the axis-aligned rectangle that encloses the turned box.
// A box 6 by 2 at 90 degrees gives half extents of 1 and 3; at a slant the area covers some ground
// beyond the box.
NavArea AreaOver(int id, const NavBox& box, std::uint16_t flags) {
    const float yaw = glm::radians(box.yawDegrees);
    const float c = std::abs(std::cos(yaw)), s = std::abs(std::sin(yaw));
    const glm::vec2 half(0.5f * (box.size.x * c + box.size.z * s), 0.5f * (box.size.x * s + box.size.z * c));
    const glm::vec2 centre(box.center.x, box.center.z);
    return NavArea{id, centre - half, centre + half, flags};
}

// Areas are flat: their y holds world z, and height is ignored. Points on an edge count as inside.
bool Covers(const NavArea& area, const glm::vec3& p) {
    return p.x >= area.min.x && p.x <= area.max.x && p.z >= area.min.y && p.z <= area.max.y;
}

// Gives a box for each shape, so round shapes come out with their corners filled. A sphere of
// radius 0.5 under scale (1, 2, 1) becomes a cube of side 2, as the largest axis sets the size.
NavBox SolidOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    const glm::vec3 scale = glm::abs(node.LossyScale());
    glm::vec3 size(1.0f);
    switch (collider.Shape()) {
        case ColliderShape::Box:
            size = collider.Size() * scale;
            break;
        case ColliderShape::Sphere:
            size = glm::vec3(2.0f * collider.Radius() * std::max({scale.x, scale.y, scale.z}));
            break;
        case ColliderShape::Capsule: {
            const float across = 2.0f * collider.Radius() * std::max(scale.x, scale.z);
            size = glm::vec3(across, collider.Height() * scale.y, across);
            break;
        }
    }
    return NavBox{collider.WorldCenter(), size, YawDegrees(node)};
}

std::vector<const Node*> ZoneWalls(const LocationZones& location) {
    std::vector<const Node*> walls;
    for (const Zone* zone : location.zones)
        for (const WallPlatform& wall : zone->wallPlatforms)
            if (wall.ColliderWall) walls.push_back(wall.ColliderWall);
    return walls;
}

void AddSolids(const LocationZones& location, const std::vector<NavArea>& wallAreas, NavGeometry& geometry) {
    const std::vector<const Node*> zoneWalls = ZoneWalls(location);
    const Node& root = location.GetNode();
    for (const Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        if (collider->IsTrigger()) continue;
        if (std::find(zoneWalls.begin(), zoneWalls.end(), &collider->GetNode()) != zoneWalls.end()) continue;
        const NavBox solid = SolidOf(*collider);
        // Only the solid's middle is tested, so a collider that merely reaches into a wall area
        // from outside is still cut out.
        if (std::any_of(wallAreas.begin(), wallAreas.end(),
                        [&](const NavArea& a) { return Covers(a, solid.center); }))
            continue;
        geometry.obstacles.push_back(solid);
    }
    for (const NavObstacle* obstacle : root.GetComponentsInChildren<NavObstacle>(true)) {
        const Node& node = obstacle->GetNode();
        // The node marks the obstacle's foot, so the box middle is raised by half the height.
        const glm::vec3 centre = node.Position() + glm::vec3(0.0f, 0.5f * obstacle->size.y, 0.0f);
        geometry.obstacles.push_back(NavBox{centre, obstacle->size, YawDegrees(node)});
    }
}

}  // namespace

std::uint16_t LocationNavGeometry::ZoneFlags(const Zone& zone) {
    return zone.IsLocked ? NavAreaFlags::Closed : NavAreaFlags::Ground;
}

std::uint16_t LocationNavGeometry::WallFlags(const LocationZones& location, const NavWallArea& wall) {
    for (const Zone* zone : location.zones) {
        // The first zone in list order whose ground holds the wall's middle decides. For a bridge
        // that ground is the narrow strip, so a middle 2 units to the side of its centre line does
        // not match.
        const NavBox ground = ZoneGround(*zone);
        const glm::vec3 offset = glm::abs(wall.box.center - ground.center);
        if (offset.x <= 0.5f * ground.size.x && offset.z <= 0.5f * ground.size.z)
            return zone->IsLocked ? NavAreaFlags::Closed : wall.flags;
    }
    return NavAreaFlags::Closed;
}

NavBox LocationNavGeometry::ZoneGround(const Zone& zone) {
    const glm::vec3 top = zone.GetNode().Position();
    if (!dynamic_cast<const BridgeZone*>(&zone)) return NavBox::Plane(top, kTile, kTile);
    // Planks run along z when dropAnchor is Top or Bottom, giving 2.6 in x by 6 in z; other
    // anchors swap the two.
    const bool alongZ = zone.dropAnchor == Anchor::Top || zone.dropAnchor == Anchor::Bottom;
    return alongZ ? NavBox::Plane(top, kBridgeWidth, kTile) : NavBox::Plane(top, kTile, kBridgeWidth);
}

NavGeometry LocationNavGeometry::Of(const LocationZones& location, const std::vector<NavWallArea>& walls) {
    NavGeometry geometry;
    for (const Zone* zone : location.zones) {
        geometry.walkable.push_back(ZoneGround(*zone));
        const glm::vec3 c = zone->GetNode().Position();
        // The area is the full 6 by 6 tile even for a bridge: a zone at x 12, z 6 covers x 9 to 15
        // and z 3 to 9.
        geometry.areas.push_back(NavArea{zone->ZoneIndex,
                                         {c.x - 0.5f * kTile, c.z - 0.5f * kTile},
                                         {c.x + 0.5f * kTile, c.z + 0.5f * kTile},
                                         ZoneFlags(*zone)});
    }
    std::vector<NavArea> wallAreas;
    for (const NavWallArea& wall : walls)
        wallAreas.push_back(AreaOver(wall.id, wall.box, WallFlags(location, wall)));
    geometry.areas.insert(geometry.areas.end(), wallAreas.begin(), wallAreas.end());
    AddSolids(location, wallAreas, geometry);
    return geometry;
}

}  // namespace eh
