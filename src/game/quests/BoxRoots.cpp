/*
 * Hides root pieces in step with the health left and raises MinedAwayAction from OnDestructed;
 * DestroyAtOnce hides all the pieces too, but without the event.
 */
#include "game/quests/BoxRoots.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"

namespace eh {

void BoxRoots::OnMine() {
    Mine::OnMine();
    if (Destructed) return;
    const float pieces = static_cast<float>(treeElements.size());
    // With 10 pieces and fullHealth 3, health 2 gives t = 0.5 and 5 hidden pieces; health 1 gives
    // 7.5, cut to 7.
    const float t = static_cast<float>(health) / static_cast<float>(fullHealth + 1);
    HidePieces(static_cast<int>(pieces + (0.0f - pieces) * t));
}

void BoxRoots::OnDestructed() {
    HidePieces(static_cast<int>(treeElements.size()));
    MinedAwayAction.Raise();
}

void BoxRoots::HidePieces(int count) {
    // Pieces from index count on are switched on again, not just left alone; null entries keep
    // their index.
    for (int i = 0; i < static_cast<int>(treeElements.size()); ++i)
        if (treeElements[i]) treeElements[i]->SetActive(i >= count);
}

int BoxRoots::HiddenPieces() const {
    return static_cast<int>(std::count_if(treeElements.begin(), treeElements.end(),
                                          [](const Node* piece) { return piece && !piece->ActiveSelf(); }));
}

void BoxRoots::DestroyAtOnce() {
    Destructed = true;
    health = 0;
    if (circleTarget) circleTarget->SetActive(false);
    if (mineCollider) mineCollider->SetEnabled(false);
    HidePieces(static_cast<int>(treeElements.size()));
}

}  // namespace eh
