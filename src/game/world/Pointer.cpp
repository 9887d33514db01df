/*
 * Turns the hero's distance into one closeness value each frame and derives the marker's scale,
 * height, colour and density from it.
 */
#include "game/world/Pointer.h"
#include "game/core/DependencyContainer.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "game/config/ResourcesStorage.h"

namespace eh {

void Pointer::Start() {
    // Kept so that each frame scales from the original size; scaling the current size would
    // compound.
    if (loadPointer) initialScale_ = loadPointer->LocalScale();
    const Resource* resource =
        resourcesStorageSO ? resourcesStorageSO->Resources.GetResource(resourceType) : nullptr;
    icon = resource ? resource->Icon : std::string();
}

void Pointer::LateUpdate() {
    Node* hero = dependencyContainerSO->Hero().HeroNode();
    if (!hero) return;
    const float distance = glm::distance(hero->Position(), GetNode().Position());
    // Both differences are negative inside the range, so closeness grows as distance shrinks: 1.5
    // units gives 0, 1.3 gives 0.5, and 1.1 or less gives 1.
    closeness = std::clamp((distance - 1.5f) / (1.1f - 1.5f), 0.0f, 1.0f);
    if (loadPointer) {
        loadPointer->SetLocalScale(initialScale_ * glm::mix(startScaleOffset, endScaleOffset, closeness));
        glm::vec3 p = loadPointer->LocalPosition();
        p.z = glm::mix(StartPosYOffset, StartMaxPosYOffset, closeness);
        loadPointer->SetLocalPosition(p);
    }
    placeColor = glm::mix(placeColorFrom, placeColorTo, closeness);
    placePixelsPerUnit = glm::mix(0.2f, 0.15f, closeness);
}

}  // namespace eh
