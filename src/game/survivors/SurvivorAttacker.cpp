/*
 * Handles a survivor's spear throws: on a shot it loads damage and timing from the balance, starts
 * the attack animation and runs a short routine that empties the hand and then shows the spear. On
 * a hit it draws the surviving enemy onto the thrower. The current tool of the survivor sets the
 * moment of release, so a shot with empty hands is dropped.
 */
#include "game/survivors/SurvivorAttacker.h"

#include "engine/runtime/Time.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/hero/AnimationController.h"
#include "game/survivors/Survivor.h"

namespace eh {

float SurvivorAttacker::Balance(PlayerPropertyType type, float fallback) const {
    if (!GameStorageSO) return fallback;
    return GameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(type);
}

void SurvivorAttacker::OnShoot(IEnemy* enemy) {
    if (!survivor || !enemy) return;
    const HeroToolSet* tool = survivor->HeroToolSet();
    if (!tool) return;
    ShootDamage = static_cast<int>(Balance(PlayerPropertyType::Attack, 10.0f));
    ShootDelay = Balance(PlayerPropertyType::AttackSpeed, 1.0f);
    // The tool's share splits the delay: with a delay of 1 s and a share of 0.45, the hand empties
    // after 0.45 s and the spear shows 0.55 s later.
    StartShootDelay = tool->ProcentStartMine;
    survivor->ShootTarget = enemy;
    if (survivor->animationController) survivor->animationController->Attack();
    ++throws;
    // A sequence still running from the last throw would swap tools in the middle of this one.
    StopRoutine(spearInHand_);
    spearInHand_ =
        StartRoutine(SpearInHand(ShootDelay * StartShootDelay, ShootDelay * (1.0f - StartShootDelay)));
}

Routine SurvivorAttacker::SpearInHand(float hide, float show) {
    co_await Seconds(hide);
    survivor->ChangeTools(HeroToolType::None);
    co_await Seconds(show);
    survivor->ChangeTools(HeroToolType::Spear);
}

void SurvivorAttacker::OnHit(IEnemy& enemy) {
    // An enemy killed by the hit has no use for a new target; LastShoot is stamped either way.
    if (survivor && enemy.Health() > 0) enemy.ChangeTarget(survivor);
    LastShoot = Time::time;
}

}  // namespace eh
