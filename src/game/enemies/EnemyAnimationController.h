#pragma once

#include "game/hero/AnimationController.h"

namespace eh {

// The animator driver of a monster: a bite is the trigger "Attack".
class EnemyAnimationController : public AnimationController {
public:
    const int AttackKey = Animator::StringToHash("Attack");

    void Attack() override;
    // A monster has no keys to answer (the hero's near attack is the hero's own).
    void LateUpdate() override {}
};

}  // namespace eh
