/*
 * Switches the two extra nodes of this monster around the shared animation calls. Either node may
 * be null: that is logged and its step is skipped.
 */
#include "game/enemies/EnemyHouseAnimationController.h"

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"

namespace eh {

void EnemyHouseAnimationController::Death() {
    // The base call comes first, so the death trigger is set even when the head is missing and the
    // method returns early.
    EnemyAnimationController::Death();
    if (!headHorse) {
        Log::Error("CrashHeadHorse \t\t Head is Null!");
        return;
    }
    headHorse->SetActive(false);
}

void EnemyHouseAnimationController::PrepareAnimationEnemy() {
    if (!headHorse) {
        Log::Error("CrashHeadHorse \t\t Head is Null!");
    } else {
        headHorse->SetActive(true);
    }
    if (!particleBlood) {
        Log::Error("Particle Horse blood is Null!");
        return;
    }
    // Switching the effect off and on plays it from the start.
    particleBlood->SetActive(false);
    particleBlood->SetActive(true);
}

}  // namespace eh
