#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavGeometry.h"

namespace eh {

class ILocationNavigation;
class LocationZones;

// The way between two points of a location over its open zones, for scripted walking: open zones
// that share an edge meet without a wall, so the hero gets from tile to tile by heading for the
// centre of the next one. The goal's tile is the open tile holding the goal or, for a goal beyond
// the open ground (a locked zone's drop point), the open tile nearest to it.
//
// Given the navigation, the route follows the corners of the mesh's way for survivors instead, which
// passes the camp's wall through its gates (they open for the hero), so that ground beyond the wall
// can be reached; the tiles remain the way where the mesh has none, and then they too pass the wall
// at its gates only.
class ZoneRoute {
public:
    const ILocationNavigation* throughGates = nullptr;

    void Plan(const LocationZones& location, const glm::vec3& from, const glm::vec3& goal);
    // Where to head for now: the next tile centre not yet reached, or the goal.
    glm::vec3 Aim(const glm::vec3& hero, const glm::vec3& goal);
    bool OnLastLeg() const { return next_ >= waypoints_.size(); }
    const std::vector<glm::vec3>& Waypoints() const { return waypoints_; }
    // Where a hero standing within a wall section's box sets out from: just outside the box's face
    // nearer to it.
    static glm::vec3 StepOffWalls(const std::vector<NavBox>& sections, const glm::vec3& at);
    // Takes the bends of the way round a piece of the wall a little out from their corners.
    static void KeepClearOfWalls(const std::vector<NavBox>& walls, std::vector<glm::vec3>& corners);
    // Adds two corners in line with the middle of each gate's passage that a leg of the way goes
    // through, one before the wall and one after.
    static void ThroughTheMiddleOfGates(const std::vector<NavBox>& passages, std::vector<glm::vec3>& corners);

private:
    std::vector<glm::vec3> waypoints_;
    std::size_t next_ = 0;
};

}  // namespace eh
