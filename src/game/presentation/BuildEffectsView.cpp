/*
 * Finds the buildings and workbench saws under the scene root and attaches particle effects to the
 * nodes they name for it. AttachAll does the whole job and is run on enable and on
 * LevelStartAction; buildings or saws without an effect node are passed over.
 */
#include "game/presentation/BuildEffectsView.h"

#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/Build.h"
#include "game/buildings/WorkbenchTypes.h"
#include "game/core/GameManagerEvents.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/SceneParticleEffect.h"

namespace eh {

BuildEffectsView::BuildEffectsView(std::shared_ptr<const ParticleTemplates> templates)
    : templates_(std::move(templates)) {}

// The count covers effect nodes found, not just newly served ones: two buildings and one saw with
// such nodes give 3 on each call. Without templates it is 0.
std::size_t BuildEffectsView::AttachAll() {
    if (!templates_) return 0;
    Node& root = GetScene().Root();
    std::size_t count = 0;
    std::vector<Build*> builds;
    root.GetComponentsInChildren<Build>(builds, true);
    const ParticleTemplate* levelUp = templates_->GetSceneEffect(SceneEffects::BuildLevelUp);
    for (Build* build : builds)
        if (build->upgradeParticle) {
            SceneParticleEffect::Attach(*build->upgradeParticle, levelUp, false);
            ++count;
        }
    std::vector<WorkbenchPlank*> saws;
    root.GetComponentsInChildren<WorkbenchPlank>(saws, true);
    const ParticleTemplate* shavings = templates_->GetSceneEffect(SceneEffects::WorkbenchShavings);
    for (WorkbenchPlank* saw : saws)
        if (saw->particleWork) {
            SceneParticleEffect::Attach(*saw->particleWork, shavings, true);
            ++count;
        }
    return count;
}

void BuildEffectsView::OnEnable() {
    AttachAll();
    GameManagerEvents::LevelStartAction.Add(this, [this] { AttachAll(); });
}

// The subscribed callback holds this pointer, so it is removed when the view is disabled.
void BuildEffectsView::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
}

}  // namespace eh
