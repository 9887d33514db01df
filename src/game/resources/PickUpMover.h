#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/math/Curve.h"
#include "engine/runtime/Component.h"

namespace eh {

class Node;

// A flying model: hops to a landing point along a curve, waits, then homes in on its target and
// is reserved (hidden and freed) on arrival.
class PickUpMover : public Component {
public:
    bool IsBusy = false;
    float moveSpeed = 10.0f;
    AnimationCurve
        resourceMoveCurve;  // hop height over the remaining fraction (1 at the start, 0 at landing)
    Node* target = nullptr;
    std::function<void()> callback;
    bool scaleEnd = false;
    float resourceScale = 1.2f;
    float startDistanceToTarget = 0.0f;
    float currencyDistance = 0.0f;
    float yMultiplier = 4.0f;
    glm::vec3 pointToJump{0.0f};
    glm::vec3 toPos{0.0f};
    glm::vec3 toPosition{0.0f};

    static constexpr float moveDistance = 0.1f;
    static constexpr float moveSpeedMover = 10.0f;

    void Config(Node* targetNode, std::function<void()> onArrive, bool shrinkAtEnd, bool withJump,
                bool directionMove, float delayToMove);
    void Reserve();

    void LateUpdate() override;

private:
    Routine Flight(float delayToMove);
    void StartTweens();
    RoutineHandle flight_;
    Node* pendingTarget_ = nullptr;
    bool hopping_ = false;
};

}  // namespace eh
