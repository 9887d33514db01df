#include "game/boot/ZoneRoute.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/runtime/Node.h"
#include "game/core/ILocationNavigation.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

constexpr float kHalfTile = 3.0f;
constexpr float kNeighbourDistance = 6.0f;
constexpr float kWaypointReached = 0.6f;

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

}  // namespace

void ZoneRoute::Plan(const LocationZones& location, const glm::vec3& from, const glm::vec3& goal) {
    waypoints_.clear();
    next_ = 0;
    if (throughGates && throughGates->FindCorners(from, goal, NavAgentKind::Survivor, waypoints_) &&
        waypoints_.size() >= 2) {
        // The first corner is where the hero stands, the last the mesh's point nearest the goal.
        waypoints_.erase(waypoints_.begin());
        return;
    }
    waypoints_.clear();
    const std::vector<const Zone*> open = OpenZones(location);
    const Zone* start = TileOf(open, from);
    const Zone* end = TileOf(open, goal);
    if (!start || !end || start == end) return;
    std::map<const Zone*, const Zone*> cameFrom{{start, nullptr}};
    std::deque<const Zone*> frontier{start};
    while (!frontier.empty() && !cameFrom.count(end)) {
        const Zone* zone = frontier.front();
        frontier.pop_front();
        for (const Zone* other : open)
            if (!cameFrom.count(other) && Adjacent(zone, other)) {
                cameFrom[other] = zone;
                frontier.push_back(other);
            }
    }
    if (!cameFrom.count(end)) return;
    for (const Zone* zone = end; zone && zone != start; zone = cameFrom[zone])
        waypoints_.push_back(CentreOf(zone));
    std::reverse(waypoints_.begin(), waypoints_.end());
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
