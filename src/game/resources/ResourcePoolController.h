#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"
#include "game/core/ResourcePoolControllerEvents.h"

namespace eh {

class Node;
class ResourcesStorage;
class ResourceMover;

// The pool of flying resource models, 20 per catalogue resource made at start, grown on demand and
// never shrunk. Flights are launched through the three events.
class ResourcePoolController : public Component, public ResourcePoolControllerEvents {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    std::vector<ResourceMover*> resourceMovers;
    int moversPerResource = 20;
    // Builds the model of one mover from the catalogue's template name (the scene kind installs it;
    // default: the scene's registered template, else a small box).
    std::function<Node*(const std::string& templateName, Node* parent)> createModel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ResourceMover* GetFreeResource(ResourceType type);
    std::size_t CountOf(ResourceType type) const;

private:
    ResourceMover* MakeMover(ResourceType type);
    void Launch(const glm::vec3& from, Node* target, ResourceType type, Callback callback, bool scaleEnd,
                bool withJump, bool directionMove, float delay);
};

}  // namespace eh
