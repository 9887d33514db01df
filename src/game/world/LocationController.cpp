/*
 * Switches the scene to the location of a requested world and tells whether a point lies near a
 * hub zone. GenerateWorld checks the catalogue before the scene, and on failure leaves the active
 * nodes, locationZones and CurrencyWorld as they were. On success the target is active and current
 * before the callback receives it.
 */
#include "game/world/LocationController.h"

#include <string>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"
#include "game/world/LocationsStorage.h"
#include "game/world/Zone.h"

namespace eh {

void LocationController::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->LocationController = this;
}

bool LocationController::GenerateWorld(WorldType worldType,
                                       const std::function<void(LocationZones*)>& callback) {
    const LocationSet* set = locationsStorageSO ? locationsStorageSO->GetLocationSet(worldType) : nullptr;
    if (!set) {
        Log::Error("No location set for the world " + NameOrNumber(worldType));
        return false;
    }
    LocationZones* target = nullptr;
    for (LocationZones* location : locations)
        if (location->WorldType == worldType) target = location;
    // A world with no location of its own falls back to the current one, so failure needs both to
    // be absent.
    if (!target) target = locationZones;
    if (!target) {
        Log::Error("The scene holds no location for the world " + NameOrNumber(worldType));
        return false;
    }
    for (LocationZones* location : locations)
        if (location != target) location->GetNode().SetActive(false);
    target->GetNode().SetActive(true);
    locationZones = target;
    if (dependencyContainerSO) dependencyContainerSO->CurrencyWorld = target;
    if (callback) callback(target);
    return true;
}

// Refreshes the hub list from the current location, or keeps the last list if there is none. A
// point exactly deltaDistance away is outside.
bool LocationController::PointInHeroIsland(const glm::vec3& point, float deltaDistance) {
    if (locationZones) hubZones = locationZones->hubZones;
    for (const Zone* zone : hubZones)
        if (glm::distance(zone->GetNode().Position(), point) < deltaDistance) return true;
    return false;
}

}  // namespace eh
