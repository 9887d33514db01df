/*
 * Loads the particle templates once and sets up the scene nodes whose components play them, plus
 * the node for hit points. The particle controller and the building effects share a single
 * read-only set of templates through a shared pointer.
 */
#include "game/presentation/PresentationEffects.h"

#include <memory>

#include "engine/runtime/Scene.h"
#include "game/core/AssetWiring.h"
#include "game/core/SharedAssets.h"
#include "game/presentation/BuildEffectsView.h"
#include "game/presentation/HitPointController.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {

namespace {

std::string EffectsFile(const std::string& contentDir) {
    return contentDir + "/config/particles.json";
}

}  // namespace

void CreatePresentationEffects(Scene& scene, Node* parent, const SharedAssets& assets,
                               const std::string& contentDir) {
    // Loading comes before any node is created, so a faulty file throws without leaving half of
    // the services in the scene.
    auto templates =
        std::make_shared<const ParticleTemplates>(ParticleTemplates::LoadFile(EffectsFile(contentDir)));
    Node* particles = scene.CreateNode("ParticleController", parent);
    particles->AddComponent<ParticleController>(templates);
    // This is the last use of the pointer here, so it is moved and the two components are left to
    // hold the templates.
    scene.CreateNode("BuildEffects", parent)->AddComponent<BuildEffectsView>(std::move(templates));

    Node* hitPoints = scene.CreateNode("HitPointController", parent);
    AddWired<HitPointController>(*hitPoints, assets);
}

}  // namespace eh
