/*
 * Sets the gun's damage from the balance whenever OnShoot gets an enemy, dropping the fraction:
 * 7.9 becomes 7.
 */
#include "game/defence/AutoGunMainBuild.h"

#include "game/config/GameStorage.h"

namespace eh {

void AutoGunMainBuild::OnShoot(IEnemy* enemy) {
    if (!enemy || !GameStorageSO) return;
    const float attack = GameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
        PlayerPropertyType::TowerAttack);
    ShootDamage = static_cast<int>(attack);
}

}  // namespace eh
