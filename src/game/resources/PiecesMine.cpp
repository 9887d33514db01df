/*
 * Hides pieces of a mine in step with its health, and once it is destroyed runs a coroutine that
 * waits, brings the pieces and the solid collider back and calls Restore. The handle regrowth_
 * holds that one pending coroutine, so that it can be replaced or cancelled.
 */
#include "game/resources/PiecesMine.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/PlayerControllerEvents.h"

namespace eh {

// With fullHealth 3 and 3 pieces, health 3 gives 3 * (1 - 3/4) = 0.75, so none is hidden; health 2
// gives 1.5, so one is; health 0 hides all three.
int PiecesMine::HiddenPieces(int health, int fullHealth, int pieces) {
    const float t = static_cast<float>(health) / static_cast<float>(fullHealth + 1);
    const int hidden = static_cast<int>(static_cast<float>(pieces) * (1.0f - t));
    return health <= 0 ? pieces : hidden;
}

void PiecesMine::OnMine() {
    Mine::OnMine();
    const int hidden = HiddenPieces(health, fullHealth, static_cast<int>(treeElements.size()));
    for (int i = 0; i < static_cast<int>(treeElements.size()); ++i)
        if (treeElements[i] && i < hidden) treeElements[i]->SetActive(false);
}

// restoreDelay takes precedence over the configuration; with neither, the delay is 0.
void PiecesMine::OnDestructed() {
    if (solidCollider) solidCollider->SetEnabled(false);
    float delay = 0.0f;
    if (restoreDelay) {
        delay = restoreDelay();
    } else if (GameStorageSO) {
        delay = GameStorageSO->GameParameters().GetRestoreDurationForMine(ResourceType);
    }
    StopRoutine(regrowth_);
    regrowth_ = StartRoutine(Regrowth(delay));
}

bool PiecesMine::HeroNearby() const {
    const Node* hero = dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
    return hero && glm::distance(hero->Position(), GetNode().Position()) < 1.2f;
}

Routine PiecesMine::Regrowth(float delay) {
    co_await RealSeconds(delay);
    // Polled so that the solid collider does not come back on top of the hero.
    while (HeroNearby())
        co_await RealSeconds(0.1f);
    for (Node* piece : treeElements)
        if (piece) piece->SetActive(true);
    if (solidCollider) solidCollider->SetEnabled(true);
    Restore();
}

void PiecesMine::PrepareToGenerationNewWorld() {
    Mine::PrepareToGenerationNewWorld();
}

void TreeMine::OnMine() {
    PiecesMine::OnMine();
    if (usePartcles)
        ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + glm::vec3(0, 1, 0),
                                                           ParticleType::DamageTree);
}

// A regrowth still waiting would otherwise show the pieces again later.
void TreeMine::PrepareToGenerationNewWorld() {
    Mine::PrepareToGenerationNewWorld();
    CancelRegrowth();
}

}  // namespace eh
