#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class Node;

// The static events of ResourcePoolController, apart from it, so that raising one needs only this header.
struct ResourcePoolControllerEvents {
    using Callback = std::function<void()>;
    // start, target, resource, callback, scaleEnd, delay
    static inline Event<glm::vec3, Node*, ResourceType, Callback, bool, float> PlayResourceMoveWithJumpAction;
    // start, target, resource, callback, scaleEnd
    static inline Event<glm::vec3, Node*, ResourceType, Callback, bool> PlayResourceMoveAction;
    static inline Event<glm::vec3, Node*, ResourceType, Callback, bool> PlayResourceMoveDirectionAction;
};

}  // namespace eh
