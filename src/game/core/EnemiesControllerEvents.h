#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of EnemiesController, apart from it, so that raising one needs only this header.
struct EnemiesControllerEvents {
    // A night begins: keep monsters coming until it is over.
    static inline Event<> StartSpawnSpidersAction;
    // Before another world loads: every monster back to the pool, every routine stopped.
    static inline Event<> ReserveAllSpidersAction;
};

}  // namespace eh
