#include "game/buildings/ResourceFlight.h"

namespace eh {

void ResourceFlight::Fly(ResourceType type, const glm::vec3& from, Node* to, Arrival onArrive) {
    if (fly) {
        fly(type, from, to, std::move(onArrive));
        return;
    }
    if (onArrive) onArrive();
}

}  // namespace eh
