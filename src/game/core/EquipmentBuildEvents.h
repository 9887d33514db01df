#pragma once

#include "engine/runtime/Event.h"

namespace eh {

// The static events of EquipmentBuild, apart from it, so that raising one needs only this header.
struct EquipmentBuildEvents {
    // The equipment building has a new body: the tool level may have changed.
    static inline Event<> UpgradeEquipmentAction;
};

}  // namespace eh
