/*
 * Lowers the sticks a little each frame while the trigger is set.
 */
#include "game/quests/PuzzleSticksMotion.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"

namespace eh {

int PuzzleSticksMotion::MoveDown() {
    static const int id = Animator::StringToHash("MoveDown");
    return id;
}

bool PuzzleSticksMotion::Down() const {
    return animator.IsTriggerSet(MoveDown());
}

void PuzzleSticksMotion::Update() {
    if (!Down()) return;
    const float step = speed * Time::deltaTime;
    for (Node* stick : sticks) {
        if (!stick) continue;
        const glm::vec3 at = stick->LocalPosition();
        // The max stops a stick at -depth: with the default speed and depth, one starting at 0
        // takes 1.6 / 1.2, about 1.33 seconds.
        stick->SetLocalPosition({at.x, std::max(-depth, at.y - step), at.z});
    }
}

}  // namespace eh
