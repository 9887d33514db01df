/*
 * Gives a monster's bite its own trigger, AttackKey, where the base class would set TakeDamageKey.
 */
#include "game/enemies/EnemyAnimationController.h"

namespace eh {

void EnemyAnimationController::Attack() {
    animator.SetTrigger(AttackKey);
}

}  // namespace eh
