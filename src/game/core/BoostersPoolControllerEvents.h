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
    // start position, zone node, booster type, callback: throw a booster pick-up onto the zone
    static inline Event<glm::vec3, Node*, BoosterType, std::function<void()>> PlayBoosterPickUPAction;
};

}  // namespace eh
