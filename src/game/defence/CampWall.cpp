/*
 * Switches wall pieces on and off by the lock state of the zone under them, at level start and
 * again after each zone unlock.
 */
#include "game/defence/CampWall.h"

#include <cmath>

#include "engine/runtime/Node.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/LocationZonesEvents.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {
constexpr float kHalfTile = 3.0f;

// Compares world x and z only. A zone centred at x = 6 holds 3 to 9, borders included; on a shared
// border the first zone in the list wins.
const Zone* ZoneHolding(const LocationZones& location, const glm::vec3& p) {
    for (const Zone* zone : location.zones) {
        const glm::vec3 c = zone->GetNode().Position();
        if (std::abs(p.x - c.x) <= kHalfTile && std::abs(p.z - c.z) <= kHalfTile) return zone;
    }
    return nullptr;
}
}  // namespace

void CampWall::OnEnable() {
    GameManagerEvents::LevelStartAction.Add(this, [this] { ShowWithZones(); });
    LocationZonesEvents::UnlockedNewZoneAction.Add(this, [this] { ShowWithZones(); });
}

void CampWall::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    LocationZonesEvents::UnlockedNewZoneAction.Remove(this);
}

void CampWall::ShowWithZones() {
    if (!location) location = GetNode().GetComponentInParent<LocationZones>();
    if (!location) return;
    for (const Piece& piece : pieces) {
        const Zone* zone = ZoneHolding(*location, piece.inside);
        // A piece whose point lies in no zone is shown.
        piece.node->SetActive(!zone || !zone->IsLocked);
    }
}

}  // namespace eh
