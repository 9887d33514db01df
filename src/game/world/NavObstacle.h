#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

// Ground that agents walk around though no solid volume stands on it for the physics: a building's
// ground plan. The box stands on the node, centred on it, and turns with it.
class NavObstacle : public Component {
public:
    glm::vec3 size{2.4f, 2.0f, 2.4f};
};

}  // namespace eh
