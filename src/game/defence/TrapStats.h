#pragma once

#include "game/contracts/HeroStats.h"

namespace eh {

class Trap;

// A trap's health: dying destroys the trap, which then waits to be repaired.
class TrapStats : public HeroStats {
public:
    Trap* parentTrap = nullptr;

    void Dead() override;
};

}  // namespace eh
