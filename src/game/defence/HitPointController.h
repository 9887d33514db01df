#pragma once

// HitPointController: floating numbers over units and mines.
// (Started with the request events others raise; the hit point code fills in the rest.)

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

namespace eh {

class HitPointController : public Component {
public:
    // position, amount (signed), colour, icon name
    static inline Event<glm::vec3, int, glm::vec4, std::string> PlayHitPointAction;
    static inline Event<glm::vec3, std::string, glm::vec4> PlayHitPointStringAction;
};

}  // namespace eh
