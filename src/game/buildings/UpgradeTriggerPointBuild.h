#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/buildings/UpgradeTriggerPoint.h"

namespace eh {

class Build;

// A building's marker: outline, charge slider and the build or upgrade label.
class UpgradeTriggerPointBuild : public UpgradeTriggerPoint {
public:
    Build* parentBuild = nullptr;
    glm::vec4 colorActive{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 colorDeactive{1.0f, 1.0f, 1.0f, 0.6f};

    // What the marker shows (the world canvas draws it).
    std::string triggerText;
    glm::vec4 outlineColor{1.0f};
    float outlinePixelsPerUnit = 0.2f;
    float outlineScale = 1.0f;
    float sliderValue = 0.0f;
    float sliderScale = 1.0f;
    float sliderFillPixelsPerUnit = 0.2f;

    void SetTriggerValue(float delta) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshText();
};

}  // namespace eh
