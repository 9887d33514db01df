#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "game/boot/ZoneRoute.h"

namespace eh {

class ILocationNavigation;
class LocationZones;
class Node;
class PlayerController;
class PlayerTutorialArrow;

// The script's `follow-arrow SECONDS`: walks (over the open zones) to whatever the tutorial arrow
// points at and stands there, as a player who trusts the arrow would: at a mine the hero mines, at a
// zone's drop point it pays, on a building's marker it waits for the panel and taps its build button.
class ScriptArrowFollower {
public:
    float stuckSeconds = 3.0f;
    // Walks through the camp's gates along the navigation mesh (see ZoneRoute) when set.
    const ILocationNavigation* throughGates = nullptr;

    void Begin(double now);
    // One frame; `steer` holds the stick toward a world direction, or lets go of it for a zero one;
    // `tap` taps a widget by name. False once the walk has stopped getting closer (see Problem()).
    bool Step(double now, PlayerController& hero, LocationZones& world, const PlayerTutorialArrow* arrow,
              const std::function<void(const glm::vec3&)>& steer,
              const std::function<bool(const std::string&)>& tap);
    const std::string& Problem() const { return problem_; }

private:
    // What the hero has to reach for the point: the mine the point belongs to, else the point.
    static Node* GoalOf(Node& point);
    static glm::vec3 TurnToward(const PlayerController& hero, const Node& goal);
    void TapOpenPanel(double now, Node& goal, const std::function<bool(const std::string&)>& tap);

    Node* point_ = nullptr;
    ZoneRoute route_;
    glm::vec3 lastAim_{0.0f};
    float closest_ = 1e9f;
    double closestAt_ = 0.0;
    double lastTap_ = -1e9;
    std::string problem_;
};

}  // namespace eh
