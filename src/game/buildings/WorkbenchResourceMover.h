#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/contracts/ActionListner.h"
#include "game/core/Enums.h"

namespace eh {

class ResourcesStorage;

// The piece that travels through a workbench: raw to the crafting point, then crafted to the end.
class WorkbenchResourceMover : public Component {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    eh::ResourceType resourceTypeInput = eh::ResourceType::Wood;
    eh::ResourceType resourceTypeOutput = eh::ResourceType::Balk;
    glm::vec3 localMovePointStart{0.0f};
    glm::vec3 localMovePointCrafted{0.0f};
    glm::vec3 localMovePointEnd{0.0f};
    float craftDelay = 0.2f;
    Node* movePivotTransform = nullptr;
    // Made under the pivot at creation.
    Node* inputVisual = nullptr;
    Node* outputVisual = nullptr;
    ActionListner OnStartCraftingAction;

    void Awake() override;
    void StartResourceMove(float duration, std::function<void()> callback = {});

private:
    void ShowInput(bool input);
    // The catalogue's mover template of the resource, or a piece in its colour.
    Node* CreateVisual(eh::ResourceType type);
};

}  // namespace eh
