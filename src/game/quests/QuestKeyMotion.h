#pragma once

#include "engine/runtime/Component.h"
#include "game/hero/Animator.h"

namespace eh {

class Node;

// The animator of a quest's key: while its "RotationKey" trigger is set the key turns and bobs
// over its plinth; otherwise it lies still.
class QuestKeyMotion : public Component {
public:
    static int RotationKey();

    Animator animator;
    Node* body = nullptr;
    float degreesPerSecond = 90.0f;
    float bobHeight = 0.12f;

    void Update() override;

private:
    float phase_ = 0.0f;
};

}  // namespace eh
