/*
 * Sends a resource flight through the installed `fly`, else through the pool's action.
 */
#include "game/buildings/ResourceFlight.h"

#include "game/resources/ResourcePoolController.h"

namespace eh {

void ResourceFlight::Fly(ResourceType type, const glm::vec3& from, Node* to, Arrival onArrive) {
    if (fly) {
        fly(type, from, to, std::move(onArrive));
        return;
    }
    // Checked before raising, because with no listener the arrival callback would never run; the
    // last line calls it directly instead.
    if (!ResourcePoolController::PlayResourceMoveDirectionAction.Empty()) {
        ResourcePoolController::PlayResourceMoveDirectionAction.Raise(from, to, type, std::move(onArrive),
                                                                      true);
        return;
    }
    if (onArrive) onArrive();
}

}  // namespace eh
