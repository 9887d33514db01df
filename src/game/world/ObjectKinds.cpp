#include "game/world/SceneBuilder.h"

namespace eh {

// Each subsystem declares its registration function here and adds its call below.
void RegisterLocationKinds();
void RegisterPresentationKinds();

void RegisterAllKinds() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterLocationKinds();
    RegisterPresentationKinds();
}

}  // namespace eh
