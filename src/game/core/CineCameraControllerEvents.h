#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class Node;

// The static events of CineCameraController, apart from it, so that raising one needs only this header.
struct CineCameraControllerEvents {
    static inline Event<CameraType, float, std::function<void()>> ChangeCameraAction;
    static inline Event<CameraType, Node*, FollowType> ChangeCameraTargetAction;
    static inline Event<CameraType, glm::vec3> ChangeCameraPositionAction;
    static inline Event<glm::vec3> ChangeCameraOffsetAction;
    static inline Event<eh::ShakeType, float> PlayShakeAction;
};

}  // namespace eh
