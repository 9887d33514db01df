/*
 * Fills a building's name label from the builds storage on waking.
 */
#include "game/buildings/BuildZone.h"

#include "game/config/BuildsStorage.h"

namespace eh {

void BuildZone::Awake() {
    if (buildsStorageSO) buildNameText = buildsStorageSO->GetBuildName(buildType);
}

}  // namespace eh
