#pragma once

// Build: the base of every upgradeable building.
// (Started by the location code with the members it relies on; the building code fills in the rest.)

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class Build : public Component {
public:
    eh::BuildType BuildType = eh::BuildType::None;

    // Brings the building into the state stored in the save.
    virtual void LoadBuild() {}
};

}  // namespace eh
