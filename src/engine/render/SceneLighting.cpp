/*
 * Keeps enabled lighting components in a shared live list, where Find looks for the first one
 * belonging to a given scene.
 */
#include "engine/render/SceneLighting.h"

namespace eh {

// Covers destruction while still enabled, which would leave a dangling pointer in the list.
SceneLighting::~SceneLighting() {
    LiveList<SceneLighting>::Remove(this);
}

void SceneLighting::OnEnable() {
    LiveList<SceneLighting>::Add(this);
}

void SceneLighting::OnDisable() {
    LiveList<SceneLighting>::Remove(this);
}

SceneLighting* SceneLighting::Find(const Scene& scene) {
    for (SceneLighting* lighting : LiveList<SceneLighting>::Items())
        if (&lighting->GetScene() == &scene) return lighting;
    return nullptr;
}

}  // namespace eh
