/*
 * Answers whether a mine is locked; without a NeedBuild it is not.
 */
#include "game/resources/IMine.h"

#include "game/world/NeedBuild.h"

namespace eh {

bool IMine::IsLocked() const {
    return NeedBuild && NeedBuild->IsLocked();
}

}  // namespace eh
