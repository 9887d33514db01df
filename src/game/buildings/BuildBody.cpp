#include "game/buildings/BuildBody.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Node.h"

namespace eh {

void BuildBody::ScrollPlatform() {
    if (!MeshRendererPlatfrom || platformStep <= 0.0f) return;
    const auto& slats = MeshRendererPlatfrom->Children();
    if (slatRestX_.size() != slats.size()) {
        slatRestX_.clear();
        for (const auto& slat : slats)
            slatRestX_.push_back(slat->LocalPosition().x);
    }
    if (slats.empty()) return;
    // Slats sit a step apart, so the platform runs from half a step before the first one.
    float start = slatRestX_.front();
    for (float x : slatRestX_)
        start = std::min(start, x);
    start -= platformStep * 0.5f;
    const float length = platformStep * static_cast<float>(slats.size());
    // The pattern runs towards the product's end as the offset falls.
    const float shift = -platformOffsetY * platformStep;
    for (std::size_t i = 0; i < slats.size(); ++i) {
        glm::vec3 at = slats[i]->LocalPosition();
        at.x = start + std::fmod(std::fmod(slatRestX_[i] - start + shift, length) + length, length);
        slats[i]->SetLocalPosition(at);
    }
}

}  // namespace eh
