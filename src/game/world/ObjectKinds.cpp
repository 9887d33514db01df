/*
 * Runs the registration functions of the game's subsystems, one after another and once per program
 * run. They are declared here instead of through headers, so a declaration without a matching
 * definition shows up only when linking.
 */
#include "game/core/SceneBuilder.h"

namespace eh {

// Each subsystem declares its registration function here and adds its call below.
void RegisterLocationKinds();
void RegisterBuildingKinds();
void RegisterZoneKinds();
void RegisterPresentationKinds();
void RegisterEffectKinds();
void RegisterHeroKinds();
void RegisterResourceKinds();
void RegisterSurvivorKinds();
void RegisterEnemyKinds();
void RegisterDefenceKinds();
void RegisterWallKinds();
void RegisterStandKinds();
void RegisterWeaponPickUpKind();
void RegisterTutorialKinds();
void RegisterAdKinds();
void RegisterBoosterKinds();
void RegisterQuestKinds();
void RegisterArtifactBoxKinds();
void RegisterPortalKinds();
void RegisterLocationBalanceEditorKind();

void RegisterAllKinds() {
    // Lets callers ask for registration repeatedly without registering twice. The flag is set
    // before the calls, so a nested call returns at once. It is a plain bool, so calls must not
    // come from several threads at the same time.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterLocationKinds();
    RegisterBuildingKinds();
    RegisterZoneKinds();
    RegisterPresentationKinds();
    RegisterEffectKinds();
    RegisterHeroKinds();
    RegisterResourceKinds();
    RegisterSurvivorKinds();
    RegisterEnemyKinds();
    RegisterDefenceKinds();
    RegisterWallKinds();
    RegisterStandKinds();
    RegisterWeaponPickUpKind();
    RegisterTutorialKinds();
    RegisterAdKinds();
    RegisterBoosterKinds();
    RegisterQuestKinds();
    RegisterArtifactBoxKinds();
    RegisterPortalKinds();
    RegisterLocationBalanceEditorKind();
}

}  // namespace eh
