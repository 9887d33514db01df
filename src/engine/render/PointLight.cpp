/*
 * Registers enabled point lights in a global live list and picks the ones nearest to a point for a
 * frame. Selection works on pointers and squared distances, and the values are copied into the set
 * only at the end.
 */
#include "engine/render/PointLight.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {

PointLight::~PointLight() {
    // Remove ignores an unlisted light, so this also works after OnDisable.
    LiveList<PointLight>::Remove(this);
}

void PointLight::OnEnable() {
    LiveList<PointLight>::Add(this);
}

void PointLight::OnDisable() {
    LiveList<PointLight>::Remove(this);
}

// Keeps the kMax nearest in a small sorted array: no allocation per frame.
PointLightSet PointLightSet::Nearest(const Scene& scene, const glm::vec3& to) {
    std::array<std::pair<float, const PointLight*>, kMax> nearest{};
    int count = 0;
    for (const PointLight* light : LiveList<PointLight>::Items()) {
        if (&light->GetScene() != &scene || light->intensity <= 0.0f || light->range <= 0.0f) continue;
        const glm::vec3 d = light->GetNode().Position() - to;
        // This is the squared distance, which sorts the same way without a square root.
        const float distance = glm::dot(d, d);
        if (count == kMax && distance >= nearest[kMax - 1].first) continue;
        // When full, the farthest light's slot is reused. With 4 and 9 stored, a new 5 moves 9 up
        // and lands between them.
        int at = count < kMax ? count++ : kMax - 1;
        while (at > 0 && nearest[at - 1].first > distance) {
            nearest[at] = nearest[at - 1];
            --at;
        }
        nearest[at] = {distance, light};
    }
    PointLightSet set;
    set.count = count;
    for (int i = 0; i < count; ++i) {
        const PointLight& light = *nearest[i].second;
        set.positionRange[i] = glm::vec4(light.GetNode().Position(), light.range);
        set.color[i] = light.color * light.intensity;
    }
    return set;
}

}  // namespace eh
