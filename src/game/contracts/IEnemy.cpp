/*
 * Health goes through the virtual SpiderStats, and a null result counts as 0.
 */
#include "game/contracts/IEnemy.h"

#include "game/contracts/HeroStats.h"

namespace eh {

int IEnemy::Health() const {
    const HeroStats* stats = SpiderStats();
    return stats ? stats->Health : 0;
}

}  // namespace eh
