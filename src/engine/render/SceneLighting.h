#pragma once

#include "engine/render/LightingSettings.h"
#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

class Scene;

// The lighting of a scene, held by one node (the game's lighting controller changes `settings`).
// Without one, frames use the default settings.
class SceneLighting : public Component, public LiveList<SceneLighting>::Entry {
public:
    ~SceneLighting() override;

    LightingSettings settings;

    // The first live one in the scene, or nullptr.
    static SceneLighting* Find(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
