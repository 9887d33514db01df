/*
 * Turns a charge value into the look of a building's marker and keeps its label in step with the
 * building's level.
 */
#include "game/buildings/UpgradeTriggerPointBuild.h"

#include "game/buildings/Build.h"

namespace eh {

void UpgradeTriggerPointBuild::SetTriggerValue(float delta) {
    UpgradeTriggerPoint::SetTriggerValue(delta);
    // Runs from idle at 1 to charged at 0: a delta of 0.5 gives outline scale 1.1 and a half-full
    // slider.
    outlineColor = glm::mix(colorActive, colorDeactive, delta);
    outlinePixelsPerUnit = 0.15f + 0.05f * delta;
    outlineScale = 1.2f - 0.2f * delta;
    sliderValue = 1.0f - delta;
    sliderScale = 1.2f - 0.2f * delta;
    sliderFillPixelsPerUnit = 0.15f + 0.05f * delta;
}

void UpgradeTriggerPointBuild::OnEnable() {
    // Catches up with level changes made while the marker was disabled and not subscribed.
    RefreshText();
    if (parentBuild) parentBuild->BuildLevelUpAction.Add(this, [this] { RefreshText(); });
}

void UpgradeTriggerPointBuild::OnDisable() {
    if (parentBuild) parentBuild->BuildLevelUpAction.Remove(this);
}

void UpgradeTriggerPointBuild::RefreshText() {
    triggerText = parentBuild && parentBuild->BuildLevel > 0 ? "升级" : "建造";
}

}  // namespace eh
