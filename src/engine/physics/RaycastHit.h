/*
 * Result record for physics queries; it refers to the collider without owning it.
 */
#pragma once

#include <glm/glm.hpp>

namespace eh {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace eh
