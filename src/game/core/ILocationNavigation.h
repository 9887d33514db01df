#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavGeometry.h"
#include "game/core/NavAgentKind.h"

namespace eh {

// What game code asks of the current location's navigation mesh. Agents (NavMeshAgent with a
// NavAgentKind) walk it by themselves; this answers questions about it and keeps the walls' areas.
// The registry answers with no mesh until the location's navigation registers itself.
class ILocationNavigation {
public:
    virtual ~ILocationNavigation() = default;

    // Every tile of the current location's mesh is in place.
    virtual bool IsBuilt() const = 0;
    virtual int TileCount() const = 0;
    // Time spent building the tiles of the current mesh, and the most one tile (one frame) took.
    virtual double BuildMilliseconds() const = 0;
    virtual double LongestTileMilliseconds() const = 0;
    // How many meshes have been started since the game began: a world change or a late wall
    // registration starts one; opening a zone or breaking a fence does not.
    virtual int Generation() const = 0;

    // Whether the kind may stand on the mesh within a short reach of the point.
    virtual bool IsWalkable(const glm::vec3& point, NavAgentKind kind) const = 0;
    virtual bool HasCompletePath(const glm::vec3& from, const glm::vec3& to, NavAgentKind kind) const = 0;
    // The corners of the kind's way from one point to the other, both ends included; false without a
    // complete one.
    virtual bool FindCorners(const glm::vec3& /*from*/, const glm::vec3& /*to*/, NavAgentKind /*kind*/,
                             std::vector<glm::vec3>& corners) const {
        corners.clear();
        return false;
    }

    // The current location's walls: a gate passage (survivors pass, monsters do not) and a fence
    // section (no one passes until it is broken; then monsters do). Each becomes an area of its own
    // over the box's ground; the answer is its id, -1 without a location. Register them while the
    // location wakes, before its zones load; a later registration rebuilds the mesh.
    virtual int AddGatePassage(const NavBox& box) = 0;
    virtual int AddFenceSection(const NavBox& box) = 0;
    virtual void SetFenceBroken(int id, bool broken) = 0;
};

}  // namespace eh
