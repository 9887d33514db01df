#include "game/presentation/PresentationEffects.h"

#include <memory>

#include "engine/runtime/Scene.h"
#include "game/core/SharedAssets.h"
#include "game/presentation/HitPointController.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {

void CreatePresentationEffects(Scene& scene, Node* parent, const SharedAssets& /*assets*/,
                               const std::string& contentDir) {
    auto templates =
        std::make_shared<const ParticleTemplates>(ParticleTemplates::LoadFile(contentDir + "/config/particles.json"));
    Node* particles = scene.CreateNode("ParticleController", parent);
    particles->AddComponent<ParticleController>()->SetTemplates(std::move(templates));

    Node* hitPoints = scene.CreateNode("HitPointController", parent);
    hitPoints->AddComponent<HitPointController>();
}

}  // namespace eh
