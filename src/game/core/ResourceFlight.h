#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

class Node;

// Flying resources between two places, for the camp objects: a direction move of the resource
// pool when one listens, else the flight lands at once.
class ResourceFlight {
public:
    using Arrival = std::function<void()>;

    static void Fly(ResourceType type, const glm::vec3& from, Node* to, Arrival onArrive = {});
};

}  // namespace eh
