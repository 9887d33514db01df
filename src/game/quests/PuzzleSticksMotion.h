#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/hero/Animator.h"

namespace eh {

class Node;

// The animator of the puzzle's sticks: once its "MoveDown" trigger is set the sticks sink into the
// ground.
class PuzzleSticksMotion : public Component {
public:
    static int MoveDown();

    Animator animator;
    std::vector<Node*> sticks;
    float depth = 1.6f;
    float speed = 1.2f;  // units a second

    bool Down() const;
    void Update() override;
};

}  // namespace eh
