#pragma once

#include <cstddef>
#include <memory>

#include "engine/runtime/Component.h"

namespace eh {

class ParticleTemplates;

// Gives the effect nodes of the buildings their particles: every building's level-up burst and the
// saw's shavings. Runs when created and again at every level start, so that buildings made since
// get theirs too.
class BuildEffectsView : public Component {
public:
    explicit BuildEffectsView(std::shared_ptr<const ParticleTemplates> templates);

    // Attaches the effects still missing; returns how many effect nodes the scene has now.
    std::size_t AttachAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const ParticleTemplates> templates_;
};

}  // namespace eh
