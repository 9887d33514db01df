/*
 * Holds the values a workbench sign displays and keeps the sign tilted towards the camera. One
 * countdown tween feeds both the slider and the text, and LateUpdate turns the node a limited step
 * per frame.
 */
#include "game/buildings/NeedsMaterialViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

namespace eh {

std::string FormatTenths(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

void NeedsMaterialViewer::Config(int collected, int maxCollec) {
    countText = std::to_string(collected) + "/" + std::to_string(maxCollec);
}

void NeedsMaterialViewer::SetDelayToCrafting(float leftTime, float maxTime) {
    timerSliderMax = maxTime;
    timer_.Kill();
    timerValue_ = leftTime;
    if (!Tweens::Instance()) return;
    // With 3 s left of 10 the slider climbs from 7 to 10 while the text falls from "3.0s" to
    // "0.0s", then the slider drops back to 0 in 0.2 s.
    timer_ = Tweens::To(timerValue_, 0.0f, leftTime)
                 .SetEase(Ease::Flash)
                 .OnUpdate([this] {
                     timerSliderValue = timerSliderMax - timerValue_;
                     craftingDelayText = FormatTenths(timerValue_) + "s";
                 })
                 .OnComplete([this] { Tweens::To(timerSliderValue, 0.0f, 0.2f); });
}

void NeedsMaterialViewer::LateUpdate() {
    if (!cameraNode) return;
    const glm::vec3 self = GetNode().Position();
    const glm::vec3 camera = cameraNode->Position();
    // The x part stays zero, so a camera off to one side does not turn the sign sideways.
    const glm::vec3 look(0.0f, camera.y - self.y, camera.z - self.z);
    if (glm::dot(look, look) < 1e-8f) return;
    const glm::quat target = glm::quatLookAt(-glm::normalize(look), glm::vec3(0, 1, 0));
    const glm::quat current = GetNode().Rotation();
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * target));
    const float step = 1000.0f * Time::deltaTime;
    // A 0.016 s frame allows 16 degrees, so a 64 degree gap is closed by a quarter.
    GetNode().SetRotation(angle <= step || angle < 1e-3f ? target
                                                         : glm::slerp(current, target, step / angle));
}

}  // namespace eh
