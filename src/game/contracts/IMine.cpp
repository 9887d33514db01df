/*
 * Hands the lock check, warning popup included, to NeedBuild; without one, nothing is locked.
 */
#include "game/contracts/IMine.h"

#include "game/contracts/NeedBuild.h"

namespace eh {

bool IMine::IsLocked() const {
    return NeedBuild && NeedBuild->IsLocked();
}

}  // namespace eh
