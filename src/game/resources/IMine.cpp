#include "game/resources/IMine.h"

#include "game/resources/NeedBuild.h"

namespace eh {

bool IMine::IsLocked() const { return NeedBuild && NeedBuild->IsLocked(); }

}  // namespace eh
