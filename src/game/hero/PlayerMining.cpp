// The hero's mining routine: swings while mining is allowed, each swing hitting every minable mine
// in front of the hero with the tool that fits it.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/IMine.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/core/InventoryListEvents.h"
#include "game/core/VibrationController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Attacker.h"
#include "game/hero/PlayerController.h"
#include "game/resources/MineDetector.h"
#include "game/resources/ResourcePoolController.h"
#include "game/save/PlayerStorage.h"

namespace eh {

// Returns during a swing; otherwise it replaces the waiting routine, so two never run at once.
void PlayerController::StartMine() {
    if (inMining) return;
    StopRoutine(mineRoutine_);
    mineRoutine_ = StartRoutine(MiningRoutine());
}

// A swing under way is left to finish. Killing it halfway would leave inMining set, and
// StartMine() would then refuse from that point on.
void PlayerController::StopMine() {
    if (inMining) return;
    EnableToolTrail(false);
    StopRoutine(mineRoutine_);
}

// Fighting comes before mining: a monster in radius, a target or a possible attack each rule it
// out.
bool PlayerController::CanMining() const {
    if (!mineDetector || !mineDetector->AvialableMine()) return false;
    if (attacker && (attacker->SpidersInRadius() || attacker->EnemyTarget() || attacker->CanAttack()))
        return false;
    return HeroToolType != HeroToolType::None;
}

// Drops a target the hero has walked away from. The limit is the detector's current radius, which
// MiningRoutine() widens for a swing and narrows when mining is not possible.
void PlayerController::CheckMiningTarget() {
    if (!PlayerTarget || !PlayerTarget->ResourceTransform || !mineDetector) return;
    const float d = glm::distance(GetNode().Position(), PlayerTarget->ResourceTransform->Position());
    if (d > mineDetector->ColliderRadius()) {
        PlayerTarget = nullptr;
        StopMine();
    }
}

bool PlayerController::MineBlocked(const glm::vec3& from, const glm::vec3& direction) const {
    return MineRayBlocked(PhysicsWorld::For(GetScene()), from, direction, blockMineLayerMask);
}

Routine PlayerController::MiningRoutine() {
    while (true) {
        if (!InGame()) {
            // Clears the handle of the routine that is ending, so MiningRunning() reports false.
            mineRoutine_ = {};
            inMining = false;
            co_return;
        }
        if (!inMining && CanMining() && PlayerTarget) {
            inMining = true;
            // Chosen from the first detected mine for the swing itself; HitPass() may change the
            // tool again for the mine it prefers.
            if (!mineDetector->Mines.empty()) ChangeTools(mineDetector->Mines.front()->ResourceType);
            mineDetector->SetColliderRadius(mineDetector->MaxRadiusMining());
            if (animatorController) animatorController->SetTriggerAttackResource(PlayerTarget->ResourceType);
            const float swing = PropertyValue(PlayerPropertyType::MineSpeed);
            const eh::HeroToolSet* inHand = GetToolsOfType(HeroToolType);
            // Splits the swing into wind-up and hits: with a swing of 0.6 s and a share of 0.5,
            // the pass starts at 0.3 s and gets the remaining 0.3 s.
            const float hitAt = swing * (inHand ? inHand->ProcentStartMine : 0.5f);
            // Has to follow ChangeTools(), which hides the trails of all sets.
            EnableToolTrail(true);
            co_await RealSeconds(hitAt);
            completeMine = false;
            co_await HitPass(swing - hitAt);
            EnableToolTrail(false);
            inMining = false;
            if (animatorController) animatorController->ResetState();
            co_await NextFrame();
        } else if (CanMining()) {
            // Mining is allowed but there is no target yet, so look again next frame.
            co_await NextFrame();
        } else {
            // Shrinks the detector back while mining is ruled out and polls more slowly.
            if (mineDetector) mineDetector->SetColliderRadius(mineDetector->MinRadiusMining());
            co_await RealSeconds(0.05f);
            co_await NextFrame();
        }
    }
}

Routine PlayerController::HitPass(float duration) {
    minAngle = 999.0f;
    nearDistance = 999.0f;
    hitMap_.clear();
    const glm::vec3 from = GetNode().Position();
    const float mineAngle = mineDetector->MineAngle();
    for (IMine* mine : mineDetector->Mines) {
        if (mine->Destructed || !mine->ResourceTransform) continue;
        const glm::vec3 offset = mine->ResourceTransform->Position() - from;
        directionToMine = glm::dot(offset, offset) > 1e-12f ? glm::normalize(offset) : GetNode().Forward();
        // A hidden mine is left out of the pass altogether.
        if (MineBlocked(from, directionToMine)) continue;
        angleToMine = AngleBetween(GetNode().Forward(), directionToMine);
        distance = glm::length(offset);
        if (angleToMine >= mineAngle) continue;
        hitMap_.emplace_back(mine, angleToMine);
        // A mine takes over only if it is both nearer and closer to the line of sight. After one
        // at 30 degrees and 2 m, another at 10 degrees and 3 m does not replace it.
        if (angleToMine < minAngle && distance < nearDistance) {
            minAngleMine = mine;
            minAngle = angleToMine;
            nearDistance = distance;
        }
    }
    if (minAngleMine) ChangeTools(minAngleMine->ResourceType);

    const auto pass = hitMap_;  // the map may be rebuilt by a later pass while this one waits
    // Shares the time among the mines: 0.3 s for three gives 0.1 s each. Locked mines add their
    // 0.45 s on top, so they lengthen the swing.
    const float gap = pass.empty() ? duration : duration / static_cast<float>(pass.size());
    for (const auto& [mine, angle] : pass) {
        const bool locked = mine->IsLocked();
        // Only mines that fit the tool in hand are struck; the others still use up their gap.
        if (!locked && HeroToolSet && GetToolsForResource(mine->ResourceType) == HeroToolSet) {
            ProcessedMine(mine);
            VibrationController::Vibrate(30);
            mine->PlaySoundMining();
        } else if (locked) {
            co_await RealSeconds(0.45f);
        }
        co_await RealSeconds(gap);
    }
    // A swing that hits nothing keeps its full length.
    if (pass.empty()) co_await RealSeconds(duration);
    completeMine = true;
}

// Expects a mine with a ResourceTransform, which HitPass() checks when it builds its list.
void PlayerController::ProcessedMine(IMine* mine) {
    const int yield = static_cast<int>(PropertyValue(PlayerPropertyType::Mine));
    mine->StartMine(1, PackagePoint, true);
    // The yield is already whole, and the product is cut down again: 1.5 * 3 * 1 = 4.5 gives 4,
    // and a boost of 2 gives 9. Inventory, popup and flying pieces share this amount.
    const int amount =
        static_cast<int>(mine->MultiplayResource * static_cast<float>(yield) * multiplayMining);
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        playerStorageSO->concretePlayerData->playerInventory.AddResource(mine->ResourceType, amount);
    InventoryListEvents::ShowResourceMovementAction.Raise(mine->ResourceType, amount);
    const glm::vec3 at = mine->ResourceTransform->Position();
    std::string icon;
    if (resourcesStorageSO)
        if (const Resource* r = resourcesStorageSO->Resources.GetResource(mine->ResourceType)) icon = r->Icon;
    HitPointControllerEvents::PlayHitPointAction.Raise(at + glm::vec3(0, 3, 0), amount, glm::vec4(1.0f),
                                                       icon);
    // One piece per unit, so the number of raised events grows with the boost.
    for (int i = 0; i < amount; ++i)
        ResourcePoolController::PlayResourceMoveWithJumpAction.Raise(at, PackagePoint, mine->ResourceType, {},
                                                                     true, 0.0f);
}

}  // namespace eh
