/*
 * Hands a flight over to the event's listeners, or completes it on the spot.
 */
#include "game/core/ResourceFlight.h"

#include "game/core/ResourcePoolControllerEvents.h"

namespace eh {

void ResourceFlight::Fly(ResourceType type, const glm::vec3& from, Node* to, Arrival onArrive) {
    if (!ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Empty()) {
        ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Raise(from, to, type,
                                                                            std::move(onArrive), true);
        return;
    }
    // Callers may leave the callback out, and calling an empty std::function would throw.
    if (onArrive) onArrive();
}

}  // namespace eh
