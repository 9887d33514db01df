/*
 * Passes detected monsters with health left to the attacker; without one, nothing happens.
 */
#include "game/hero/PlayerEnemiesDetector.h"

#include "game/contracts/IEnemy.h"
#include "game/hero/Attacker.h"

namespace eh {

void PlayerEnemiesDetector::OnEnemyDetected(IEnemy* enemy) {
    if (attacker && enemy->Health() > 0) attacker->Attack(enemy);
}

}  // namespace eh
