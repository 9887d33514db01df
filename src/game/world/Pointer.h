#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;

class ResourcesStorage;
class Node;

// The drop place marker: shows its resource's icon and swells and sinks as the hero comes close.
class Pointer : public Component {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    eh::ResourceType resourceType = eh::ResourceType::None;
    Node* loadPointer = nullptr;
    float startScaleOffset = 1.0f;
    float endScaleOffset = 2.5f;
    float StartPosYOffset = 0.0f;
    float StartMaxPosYOffset = -3500.0f;
    glm::vec4 placeColorFrom{1.0f, 1.0f, 1.0f, 0.6f};
    glm::vec4 placeColorTo{1.0f, 0.85f, 0.3f, 1.0f};

    // What the marker shows
    std::string icon;
    glm::vec4 placeColor{1.0f};
    float placePixelsPerUnit = 0.2f;
    float closeness = 0.0f;  // 0 far, 1 at the place

    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 initialScale_{1.0f};
};

}  // namespace eh
