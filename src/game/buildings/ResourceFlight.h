#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

class Node;

// Flying resources between two places, for the camp objects. The resource pool installs `fly`
// with its pooled flights (the direction move); until then a flight lands at once.
class ResourceFlight {
public:
    using Arrival = std::function<void()>;
    static inline std::function<void(ResourceType, const glm::vec3& from, Node* to, Arrival)> fly;

    static void Fly(ResourceType type, const glm::vec3& from, Node* to, Arrival onArrive = {});
    static void Reset() { fly = nullptr; }
};

}  // namespace eh
