/*
 * Resets a location through seven parts' own Clear; zones and storages keep their records,
 * emptied.
 */
#include "game/save/PlayerWorld.h"

namespace eh {

void PlayerWorld::ClearAll() {
    WorldBuilds.Clear();
    WorldWorkbenches.Clear();
    SurvivourStorages.Clear();
    WorldZones.Clear();
    WorldGates.Clear();
    WorldTraps.Clear();
    WorldArtifact.Clear();
}

}  // namespace eh
