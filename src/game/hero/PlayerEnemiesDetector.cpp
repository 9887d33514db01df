#include "game/hero/PlayerEnemiesDetector.h"

#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemy.h"
#include "game/hero/Attacker.h"

namespace eh {

void PlayerEnemiesDetector::OnEnemyDetected(IEnemy* enemy) {
    const HeroStats* stats = enemy->SpiderStats();
    if (attacker && stats && stats->Health > 0) attacker->Attack(enemy);
}

}  // namespace eh
