#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsLayers.h"

namespace eh {

class Collider;
class ILocationNavigation;
class LocationZones;
class PhysicsWorld;

// Where a thrown booster comes down: a point whose stand-still sphere touches no building's marker,
// pay pad, price bar or solid, on ground the hero can walk, so that the booster's window never
// covers what the hero came to pay at. A few draws first; then the clear point nearest the first.
class BoosterLandingSpot {
public:
    static constexpr int kTries = 4;
    // How far from the first draw the nearest clear point is looked for, and how finely.
    static constexpr float kSearchRadius = 6.0f;
    static constexpr float kSearchStep = 0.25f;

    // Without physics every point counts as clear; without a built mesh, every point as walkable.
    // The location tells which of its zones' pay pads are in use.
    BoosterLandingSpot(PhysicsWorld* physics, const ILocationNavigation* navigation,
                       const LocationZones* location, float clearance);

    // Markers, pay pads and price bars (trigger volumes) and solids.
    static LayerMask BlockingLayers();
    bool IsClear(const glm::vec3& point) const;
    // `draw` gives a candidate point each call.
    glm::vec3 Choose(const std::function<glm::vec3()>& draw) const;

private:
    bool Free(const glm::vec3& point) const;
    bool Blocks(Collider& volume) const;
    bool Walkable(const glm::vec3& point) const;
    // The first draw when nothing near it is clear.
    glm::vec3 NearestClear(const glm::vec3& from) const;

    PhysicsWorld* physics_;
    const ILocationNavigation* navigation_;
    const LocationZones* location_;
    float clearance_;
};

}  // namespace eh
