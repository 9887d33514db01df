/*
 * Shows the charge of a round marker by scaling its fill and blending its outline colour.
 */
#include "game/buildings/UpgradeTriggerPointCircle.h"

#include "engine/runtime/Node.h"

namespace eh {

void UpgradeTriggerPointCircle::SetTriggerValue(float delta) {
    UpgradeTriggerPoint::SetTriggerValue(delta);
    // The value counts down, so the fill is inverted: 0.25 gives scale 0.75.
    if (fillImage) fillImage->SetLocalScale(glm::vec3(1.0f - delta));
    outlineColor = glm::mix(colorActive, colorDeactive, delta);
}

}  // namespace eh
