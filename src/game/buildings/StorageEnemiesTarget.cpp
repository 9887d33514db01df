/*
 * Registers this component as the main build target of its location, filling in a collider and
 * stats from its own node where none were assigned.
 */
#include "game/buildings/StorageEnemiesTarget.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/contracts/HeroStats.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"

namespace eh {

void StorageEnemiesTarget::Awake() {
    if (!volume) volume = GetNode().GetComponent<Collider>();
    if (!stats) stats = GetNode().GetComponent<HeroStats>();
}

void StorageEnemiesTarget::Start() {
    LocationZones* location = GetNode().GetComponentInParent<LocationZones>();
    // An enclosing location wins; the container's current world is only the fallback.
    if (!location && dependencyContainerSO) location = dependencyContainerSO->CurrencyWorld;
    if (location) location->EnemiesTarget.InitMainBuildTarget(this);
}

}  // namespace eh
