#include "game/boot/ZoneRoute.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/ILocationNavigation.h"
#include "game/defence/Fence.h"
#include "game/defence/GatesCore.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

constexpr float kHalfTile = 3.0f;
constexpr float kNeighbourDistance = 6.0f;
constexpr float kWaypointReached = 0.6f;
constexpr float kCornerClearance = 0.45f;
// How far short of its goal the mesh's way may end (the goal a little inside a building or a locked zone).
constexpr float kMeshEndSlack = 2.0f;
// How far outside a section's box a hero pressed to the wall sets out from.
constexpr float kOffTheWall = 0.3f;
// A corner this near a piece of the wall bends round it.
constexpr float kWallNearby = 0.6f;
// How far before and after a gate's middle the hero lines up with it, and how far beside its passage
// a way still counts as going through it.
constexpr float kGateApproach = 1.5f;
constexpr float kGateSlack = 0.5f;

float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

glm::vec3 CentreOf(const Zone* zone) {
    return zone->GetNode().Position();
}

bool Holds(const Zone* zone, const glm::vec3& p) {
    const glm::vec3 c = CentreOf(zone);
    return std::abs(p.x - c.x) <= kHalfTile && std::abs(p.z - c.z) <= kHalfTile;
}

std::vector<const Zone*> OpenZones(const LocationZones& location) {
    std::vector<const Zone*> open;
    for (const Zone* zone : location.zones)
        if (!zone->IsLocked) open.push_back(zone);
    return open;
}

const Zone* TileOf(const std::vector<const Zone*>& open, const glm::vec3& p) {
    const Zone* nearest = nullptr;
    float best = 0.0f;
    for (const Zone* zone : open) {
        if (Holds(zone, p)) return zone;
        const float d = glm::distance(CentreOf(zone), p);
        if (!nearest || d < best) {
            nearest = zone;
            best = d;
        }
    }
    return nearest;
}

bool Adjacent(const Zone* a, const Zone* b) {
    const glm::vec3 d = CentreOf(a) - CentreOf(b);
    const float dx = std::abs(d.x), dz = std::abs(d.z);
    return (std::abs(dx - kNeighbourDistance) < 0.1f && dz < 0.1f) ||
           (std::abs(dz - kNeighbourDistance) < 0.1f && dx < 0.1f);
}

// The side of the passage's box across which the segment from `a` to `b` passes it, as a unit axis
// pointing from a's side to b's; zero when the segment does not go through the passage. A passage is
// gone through across its thin side, from one side of the wall to the other: a way that runs along
// the wall inside it is not going through.
glm::vec3 CrossingAxis(const NavBox& passage, const glm::vec3& a, const glm::vec3& b) {
    const float yaw = glm::radians(passage.yawDegrees);
    const glm::vec3 axes[2] = {glm::vec3(std::cos(yaw), 0.0f, -std::sin(yaw)),
                               glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw))};
    const auto extent = [&](const glm::vec3& axis) {
        return std::abs(glm::dot(passage.size, glm::abs(axis)));
    };
    const bool throughFirst = extent(axes[0]) <= extent(axes[1]);
    const glm::vec3& axis = throughFirst ? axes[0] : axes[1];
    const glm::vec3& along = throughFirst ? axes[1] : axes[0];
    const glm::vec3 fromA = a - passage.center, fromB = b - passage.center;
    const float sa = glm::dot(fromA, axis), sb = glm::dot(fromB, axis);
    if (sa * sb >= 0.0f) return glm::vec3(0.0f);
    // Where the segment meets the passage's middle line, measured along it.
    const float t = sa / (sa - sb);
    const glm::vec3 meet = fromA + t * (fromB - fromA);
    if (std::abs(glm::dot(meet, along)) > 0.5f * extent(along) + kGateSlack) return glm::vec3(0.0f);
    return sb > sa ? axis : -axis;
}

std::vector<NavBox> GatePassages(const LocationZones& location) {
    std::vector<NavBox> passages;
    for (const GatesCore* gate : location.GetNode().GetScene().Root().GetComponentsInChildren<GatesCore>())
        passages.push_back(gate->passage);
    return passages;
}

// How far a point lies from a box, over the ground.
float GroundDistance(const NavBox& box, const glm::vec3& p) {
    const float yaw = glm::radians(box.yawDegrees);
    const glm::vec3 d = p - box.center;
    const float x = std::abs(d.x * std::cos(yaw) - d.z * std::sin(yaw)) - 0.5f * box.size.x;
    const float z = std::abs(d.x * std::sin(yaw) + d.z * std::cos(yaw)) - 0.5f * box.size.z;
    return glm::length(glm::vec2(std::max(x, 0.0f), std::max(z, 0.0f)));
}

std::vector<NavBox> FenceSections(const LocationZones& location) {
    std::vector<NavBox> sections;
    for (const Fence* fence : location.GetNode().GetScene().Root().GetComponentsInChildren<Fence>())
        sections.push_back(fence->navBox);
    return sections;
}

// The wall's sections and the passages of its gates, which the hero's body bumps into.
std::vector<NavBox> WallPieces(const LocationZones& location) {
    std::vector<NavBox> pieces = GatePassages(location);
    for (const NavBox& section : FenceSections(location))
        pieces.push_back(section);
    return pieces;
}

}  // namespace

// The mesh's corners touch what the way bends round; the hero, wider than the mesh allows for, would
// catch on a piece of the wall there (a gate's post), so such a bend is taken a little out from its
// corner. Buildings do not stop the hero, and a bend round one is left where it is: taken out, it
// could come too near the wall beside the building.
void ZoneRoute::KeepClearOfWalls(const std::vector<NavBox>& walls, std::vector<glm::vec3>& corners) {
    const std::vector<glm::vec3> exact = corners;
    for (std::size_t i = 1; i + 1 < exact.size(); ++i) {
        const glm::vec3 in = exact[i] - exact[i - 1];
        const glm::vec3 out = exact[i + 1] - exact[i];
        if (glm::length(in) < 1e-4f || glm::length(out) < 1e-4f) continue;
        glm::vec3 inward = glm::normalize(out) - glm::normalize(in);
        inward.y = 0.0f;
        if (glm::length(inward) < 1e-4f) continue;
        inward = glm::normalize(inward);
        // What the way bends round lies on the inner side of the bend.
        const bool roundTheWall = std::any_of(walls.begin(), walls.end(), [&](const NavBox& piece) {
            const float here = GroundDistance(piece, exact[i]);
            return here < kWallNearby && GroundDistance(piece, exact[i] + 0.1f * inward) < here;
        });
        if (roundTheWall) corners[i] -= kCornerClearance * inward;
    }
}

// A point within a section's box moves out across the box's thin side, to the face nearer to it.
glm::vec3 ZoneRoute::StepOffWalls(const std::vector<NavBox>& sections, const glm::vec3& at) {
    glm::vec3 p = at;
    for (const NavBox& box : sections) {
        if (GroundDistance(box, p) > 0.0f) continue;
        const float yaw = glm::radians(box.yawDegrees);
        const glm::vec3 axes[2] = {glm::vec3(std::cos(yaw), 0.0f, -std::sin(yaw)),
                                   glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw))};
        const bool thinFirst = box.size.x <= box.size.z;
        const glm::vec3& across = thinFirst ? axes[0] : axes[1];
        const float half = 0.5f * (thinFirst ? box.size.x : box.size.z);
        const float offset = glm::dot(p - box.center, across);
        p += ((offset >= 0.0f ? half : -half) + (offset >= 0.0f ? kOffTheWall : -kOffTheWall) - offset) *
             across;
    }
    return p;
}

// A way through a gate is taken through the middle of its passage, square to the wall, so that the
// hero does not catch on a post at its side.
void ZoneRoute::ThroughTheMiddleOfGates(const std::vector<NavBox>& passages,
                                        std::vector<glm::vec3>& corners) {
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        for (const NavBox& passage : passages) {
            const glm::vec3 axis = CrossingAxis(passage, corners[i], corners[i + 1]);
            if (glm::dot(axis, axis) < 0.5f) continue;
            glm::vec3 middle = passage.center;
            middle.y = corners[i].y;
            corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           {middle - kGateApproach * axis, middle + kGateApproach * axis});
            i += 2;
            break;
        }
}

void ZoneRoute::Plan(const LocationZones& location, const glm::vec3& from, const glm::vec3& goal) {
    waypoints_.clear();
    next_ = 0;
    const std::vector<const Zone*> open = OpenZones(location);
    if (throughGates) {
        // A goal off the mesh (a drop point inside a building's footprint) is walked to by way of the
        // middle of its tile. So is one the mesh's way ends short of: the way led to the ground nearest
        // to it, which may be across the water from it (the pay spot of a zone on the next island seen
        // from the home island's shore).
        const Zone* goalTile = TileOf(open, goal);
        // A hero pressed to the outside of a wall section stands on ground the mesh leaves to the
        // wall; planned from there, the way would start from the nearest ground, which may be inside.
        const std::vector<NavBox> fences = FenceSections(location);
        const glm::vec3 start = StepOffWalls(fences, from);
        bool found = throughGates->FindCorners(start, goal, NavAgentKind::Survivor, waypoints_) &&
                     !waypoints_.empty() && GroundDistance(waypoints_.back(), goal) < kMeshEndSlack;
        if (!found && goalTile) {
            found = throughGates->FindCorners(start, CentreOf(goalTile), NavAgentKind::Survivor, waypoints_);
            if (found) waypoints_.push_back(CentreOf(goalTile));
        }
        if (found && waypoints_.size() >= 2) {
            KeepClearOfWalls(WallPieces(location), waypoints_);
            ThroughTheMiddleOfGates(GatePassages(location), waypoints_);
            // The first corner is where the hero stands, the last the mesh's point nearest the goal.
            waypoints_.erase(waypoints_.begin());
            if (GroundDistance(start, from) > 1e-4f) waypoints_.insert(waypoints_.begin(), start);
            return;
        }
        waypoints_.clear();
    }
    const Zone* start = TileOf(open, from);
    const Zone* end = TileOf(open, goal);
    if (!start || !end || start == end) return;
    // For a walk through the gates whose mesh had no way, the camp's wall parts the tiles inside it
    // from those outside but at its gates.
    const std::vector<NavBox> gates = throughGates ? GatePassages(location) : std::vector<NavBox>{};
    const auto gateBetween = [&gates](const Zone* a, const Zone* b) -> const NavBox* {
        const glm::vec3 edge = 0.5f * (CentreOf(a) + CentreOf(b));
        for (const NavBox& gate : gates)
            if (GroundDistance(gate.center, edge) < kHalfTile) return &gate;
        return nullptr;
    };
    const auto meet = [&](const Zone* a, const Zone* b) {
        return Adjacent(a, b) && (gates.empty() || a->IsHubZone == b->IsHubZone || gateBetween(a, b));
    };
    std::map<const Zone*, const Zone*> cameFrom{{start, nullptr}};
    std::deque<const Zone*> frontier{start};
    while (!frontier.empty() && !cameFrom.count(end)) {
        const Zone* zone = frontier.front();
        frontier.pop_front();
        for (const Zone* other : open)
            if (!cameFrom.count(other) && meet(zone, other)) {
                cameFrom[other] = zone;
                frontier.push_back(other);
            }
    }
    if (!cameFrom.count(end)) return;
    std::vector<const Zone*> tiles;
    for (const Zone* zone = end; zone; zone = cameFrom[zone])
        tiles.push_back(zone);
    std::reverse(tiles.begin(), tiles.end());
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        // Through the wall by the middle of the gate, square to it.
        if (tiles[i - 1]->IsHubZone != tiles[i]->IsHubZone)
            if (const NavBox* gate = gateBetween(tiles[i - 1], tiles[i])) {
                const glm::vec3 across = glm::normalize(CentreOf(tiles[i]) - CentreOf(tiles[i - 1]));
                glm::vec3 middle = gate->center;
                middle.y = from.y;
                waypoints_.push_back(middle - kGateApproach * across);
                waypoints_.push_back(middle + kGateApproach * across);
            }
        waypoints_.push_back(CentreOf(tiles[i]));
    }
    // Once in the tile before the goal's, the goal itself is the aim, unless the goal lies beyond its
    // tile (a locked zone's drop point): then by way of that tile's centre.
    if (Holds(end, goal)) waypoints_.pop_back();
}

glm::vec3 ZoneRoute::Aim(const glm::vec3& hero, const glm::vec3& goal) {
    while (next_ < waypoints_.size()) {
        const glm::vec3 w = waypoints_[next_];
        if (glm::length(glm::vec2(w.x - hero.x, w.z - hero.z)) > kWaypointReached) return w;
        ++next_;
    }
    return goal;
}

}  // namespace eh
