#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/Event.h"

namespace eh {

// The static events of HitPointController, apart from it, so that raising one needs only this header.
struct HitPointControllerEvents {
    // world position, amount (signed), colour, icon name (empty: none)
    static inline Event<glm::vec3, int, glm::vec4, std::string> PlayHitPointAction;
    // world position, text, colour, icon name (empty: none)
    static inline Event<glm::vec3, std::string, glm::vec4, std::string> PlayHitPointStringAction;
};

}  // namespace eh
