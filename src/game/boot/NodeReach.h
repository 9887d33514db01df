#pragma once

#include <string>

#include <glm/glm.hpp>

namespace eh {

class Node;
class PlayerController;

// Where the hero has to stand for a thing in the world to take notice of it: closer than `distance`
// to `point`, measured along the ground (the hero walks on it). A zone's reach is where its price is
// paid, a building's its marker, a workbench's drop point where it is fed, a mine's where the hero
// starts mining it, a pick-up's where the hero's contact trigger touches it.
struct NodeReach {
    glm::vec3 point{0.0f};
    float distance = 0.5f;
    std::string what = "node";

    // Ground distance from the hero's position to the point.
    float DistanceFrom(const glm::vec3& hero) const;
    bool Contains(const glm::vec3& hero) const { return DistanceFrom(hero) < distance; }
};

// The reach of the thing on `node` (or the building or zone it belongs to), for the hero's own
// volumes; a node the hero has no business with is reached within 0.5 units.
NodeReach ReachOf(const Node& node, const PlayerController& hero);

}  // namespace eh
