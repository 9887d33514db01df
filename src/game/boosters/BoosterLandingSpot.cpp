/*
 * Finds a landing point by testing candidates. Choose takes draws from the caller and puts each
 * through IsClear, which asks the navigation mesh and then physics; if all of them fail,
 * NearestClear searches outwards from the first draw. The object only borrows the pointers it was
 * given, so what they point to must outlive it.
 */
#include "game/boosters/BoosterLandingSpot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "game/contracts/StatusBar.h"
#include "game/core/ILocationNavigation.h"
#include "game/core/Layers.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

BoosterLandingSpot::BoosterLandingSpot(PhysicsWorld* physics, const ILocationNavigation* navigation,
                                       const LocationZones* location, float clearance)
    : physics_(physics), navigation_(navigation), location_(location), clearance_(clearance) {}

LayerMask BoosterLandingSpot::BlockingLayers() {
    return LayerBit(Layers::Obstacle) | LayerBit(Layers::MineBody) | LayerBit(Layers::Drop) |
           LayerBit(Layers::Presence);
}

// A zone keeps its pay volume after it is opened, and while its price bar is hidden (the zone
// before it still locked): only a shown price bar marks a pay pad.
bool BoosterLandingSpot::Blocks(Collider& volume) const {
    if (!location_) return true;
    // A volume that belongs to no zone blocks outright; a zone's volume blocks just while the zone
    // is locked and its bar shows.
    const auto* zone = dynamic_cast<const Zone*>(location_->DropObjects.GetDropObject(&volume));
    return !zone || (zone->IsLocked && zone->statusBar && zone->statusBar->GetNode().ActiveInHierarchy());
}

bool BoosterLandingSpot::Free(const glm::vec3& point) const {
    if (!physics_) return true;
    std::vector<Collider*> found;
    // Collide makes trigger volumes count as well; without them a pay pad would not be found.
    physics_->OverlapSphere(point, clearance_, BlockingLayers(), found, TriggerQuery::Collide);
    return std::none_of(found.begin(), found.end(), [this](Collider* volume) { return Blocks(*volume); });
}

bool BoosterLandingSpot::Walkable(const glm::vec3& point) const {
    if (!navigation_ || !navigation_->IsBuilt()) return true;
    return navigation_->IsWalkable(point, NavAgentKind::Survivor);
}

bool BoosterLandingSpot::IsClear(const glm::vec3& point) const {
    return Walkable(point) && Free(point);
}

glm::vec3 BoosterLandingSpot::Choose(const std::function<glm::vec3()>& draw) const {
    const glm::vec3 first = draw();
    if (IsClear(first)) return first;
    // The first draw counts as a try, so kTries = 4 leaves three more here.
    for (int i = 1; i < kTries; ++i) {
        const glm::vec3 candidate = draw();
        if (IsClear(candidate)) return candidate;
    }
    return NearestClear(first);
}

// Rings around the point, nearest first, each walked at about one step between candidates.
glm::vec3 BoosterLandingSpot::NearestClear(const glm::vec3& from) const {
    // Rings at 0.25, 0.5 and so on up to 6; the small tolerance keeps the outermost one in.
    for (float radius = kSearchStep; radius <= kSearchRadius + 1e-4f; radius += kSearchStep) {
        // At least 8 points a ring: radius 0.25 needs 7 and gets 8, radius 1 gets 26.
        const int count = std::max(8, static_cast<int>(std::ceil(6.2831853f * radius / kSearchStep)));
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const glm::vec3 candidate = from + radius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
            if (IsClear(candidate)) return candidate;
        }
    }
    return from;
}

}  // namespace eh
