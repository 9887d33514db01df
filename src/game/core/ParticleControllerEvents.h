#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of ParticleController, apart from it, so that raising one needs only this header.
struct ParticleControllerEvents {
    static inline Event<glm::vec3, ParticleType> PlayParticleAction;
    // position, euler angles in degrees, type
    static inline Event<glm::vec3, glm::vec3, ParticleType> PlayParticleRotationAction;
    static inline Event<glm::vec3, ParticleType, glm::vec4> PlayParticleWitColorAction;
};

}  // namespace eh
