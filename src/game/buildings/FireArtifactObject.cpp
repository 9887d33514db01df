#include "game/buildings/FireArtifactObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"

namespace eh {

void FireArtifactObject::LateUpdate() {
    if (!bodyContainer) return;
    const glm::quat turn = glm::angleAxis(glm::radians(rotateSpeed * Time::deltaTime), glm::vec3(0, 1, 0));
    bodyContainer->SetLocalRotation(turn * bodyContainer->LocalRotation());
}

}  // namespace eh
