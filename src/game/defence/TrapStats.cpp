/*
 * Lets the base class handle death first, then destroys the trap.
 */
#include "game/defence/TrapStats.h"

#include "game/defence/Trap.h"

namespace eh {

void TrapStats::Dead() {
    HeroStats::Dead();
    if (parentTrap) parentTrap->DestroyTrap();
}

}  // namespace eh
