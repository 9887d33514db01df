#pragma once

#include "game/hero/Attacker.h"

namespace eh {

class Survivor;

// A survivor's spear thrower: it throws with the balance's attack and pace, puts its tool away for
// the throw, and the monster it hits turns on it.
class SurvivorAttacker : public Attacker {
public:
    Survivor* survivor = nullptr;
    float LastShoot = 0.0f;
    int throws = 0;

    void OnShoot(IEnemy* enemy) override;
    void OnHit(IEnemy& enemy) override;

private:
    Routine SpearInHand(float hide, float show);
    float Balance(PlayerPropertyType type, float fallback) const;
    RoutineHandle spearInHand_;
};

}  // namespace eh
