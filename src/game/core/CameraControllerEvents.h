#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/runtime/Event.h"

namespace eh {

class Node;

// The static events of CameraController, apart from it, so that raising one needs only this header.
struct CameraControllerEvents {
    static inline Event<Node*> SetTargetAction;
    static inline Event<glm::vec3, glm::vec3, std::function<void()>> SetTweenCameraPositionAction;
    static inline Event<glm::vec3, glm::vec3> SetCameraPositionAction;
    static inline Event<bool> SetOrthographicAction;
    static inline Event<float, std::function<void()>> SetOrthographicSizeAction;
};

}  // namespace eh
