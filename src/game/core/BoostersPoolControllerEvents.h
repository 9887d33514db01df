#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class Node;

// The static events of BoostersPoolController, apart from it, so that raising one needs only this
// header.
struct BoostersPoolControllerEvents {
    using Callback = std::function<void()>;
    // start position, target node, booster type, callback on arrival, shrink at the end: a flying
    // booster model that hops first, then homes in on the target
    static inline Event<glm::vec3, Node*, BoosterType, Callback, bool> PlayBoosterMoveWithJumpAction;
    // the same, flying straight at the target
    static inline Event<glm::vec3, Node*, BoosterType, Callback, bool> PlayBoosterMoveAction;
    // the same, hopping out toward the target first
    static inline Event<glm::vec3, Node*, BoosterType, Callback, bool> PlayBoosterMoveDirectionAction;
    // start position, zone node, booster type, callback: throw a booster pick-up onto the zone
    static inline Event<glm::vec3, Node*, BoosterType, Callback> PlayBoosterPickUPAction;
};

}  // namespace eh
