#pragma once

#include <glm/glm.hpp>

#include "game/buildings/UpgradeTriggerPoint.h"

namespace eh {

// A round marker whose fill grows as it charges.
class UpgradeTriggerPointCircle : public UpgradeTriggerPoint {
public:
    glm::vec4 colorActive{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 colorDeactive{1.0f, 1.0f, 1.0f, 0.6f};
    Node* fillImage = nullptr;
    glm::vec4 outlineColor{1.0f};

    void SetTriggerValue(float delta) override;
};

}  // namespace eh
