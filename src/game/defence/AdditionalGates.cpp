#include "game/defence/AdditionalGates.h"

#include "game/defence/MainGates.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void AdditionalGates::OnEnable() {
    Gates::OnEnable();
    MainGates::UpgradedGatesAction.Add(this, [this] { LoadBuild(); });
}

void AdditionalGates::OnDisable() {
    Gates::OnDisable();
    MainGates::UpgradedGatesAction.Remove(this);
}

// Nothing pays into this gate, so its own record would never grow: it takes the main gates' level
// into that record first, then loads as every building does.
void AdditionalGates::LoadBuild() {
    PlayerWorld* world = World();
    if (mainGates && world && world->WorldBuilds.GetBuildLevel(BuildType) != mainGates->BuildLevel)
        world->WorldBuilds.UpdateBuildLevel(BuildType, mainGates->BuildLevel);
    Gates::LoadBuild();
}

}  // namespace eh
