#pragma once

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

// Where a zone's drop point and price panel stand when the zone is entered from one side.
struct DropPointPreset {
    Anchor DropAnchor = Anchor::Bottom;
    glm::vec3 PositionAnchor{0.0f};         // local position of the drop point
    glm::vec3 RotationAnchor{0.0f};         // local rotation of the price panel, degrees
    glm::vec3 RotationBody{0.0f};           // local rotation of the zone body, degrees
    glm::vec3 PanelResourcePosition{0.0f};  // local position of the resource lines
};

}  // namespace eh
