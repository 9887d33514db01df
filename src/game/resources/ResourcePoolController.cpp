/*
 * Keeps a stock of models per resource type and sends one off for each move event. The three
 * subscriptions differ only in the jump, direction and delay arguments they pass to Launch, which
 * takes a free mover or makes a new one. Movers are children of this node and stay in
 * resourceMovers for reuse.
 */
#include "game/resources/ResourcePoolController.h"

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/config/ResourcesStorage.h"
#include "game/resources/ResourceMover.h"

namespace eh {

// Without a catalogue nothing is made ahead; the movers are then created on first use.
void ResourcePoolController::Awake() {
    if (!resourcesStorageSO) return;
    for (const Resource& r : resourcesStorageSO->Resources.ResourcesList())
        for (int i = 0; i < moversPerResource; ++i)
            MakeMover(r.ResourceType);
}

void ResourcePoolController::OnEnable() {
    PlayResourceMoveWithJumpAction.Add(
        this, [this](glm::vec3 from, Node* to, ResourceType type, Callback cb, bool scaleEnd, float delay) {
            Launch(from, to, type, std::move(cb), scaleEnd, true, false, delay);
        });
    PlayResourceMoveAction.Add(
        this, [this](glm::vec3 from, Node* to, ResourceType type, Callback cb, bool scaleEnd) {
            Launch(from, to, type, std::move(cb), scaleEnd, false, false, 0.0f);
        });
    PlayResourceMoveDirectionAction.Add(
        this, [this](glm::vec3 from, Node* to, ResourceType type, Callback cb, bool scaleEnd) {
            Launch(from, to, type, std::move(cb), scaleEnd, true, true, 0.0f);
        });
}

void ResourcePoolController::OnDisable() {
    // Without the removal the events would go on calling lambdas that hold this.
    PlayResourceMoveWithJumpAction.Remove(this);
    PlayResourceMoveAction.Remove(this);
    PlayResourceMoveDirectionAction.Remove(this);
}

// The model is sought in order: createModel, then the scene's template of that name, then a small
// box in the catalogue colour, or white when the type has no entry.
ResourceMover* ResourcePoolController::MakeMover(ResourceType type) {
    std::string templateName;
    glm::vec4 colour(1.0f);
    if (resourcesStorageSO)
        if (const Resource* r = resourcesStorageSO->Resources.GetResource(type)) {
            templateName = r->ResourceMover;
            colour = r->Color;
        }
    Node* node = nullptr;
    if (createModel && !templateName.empty()) node = createModel(templateName, &GetNode());
    if (!node && !templateName.empty() && GetScene().HasTemplate(templateName))
        node = GetScene().Instantiate(templateName, &GetNode());
    if (!node) {
        node = GetScene().CreateNode(std::string("Mover_") + std::string(ToString(type)), &GetNode());
        node->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(0.25f), colour)->castShadow = false;
    }
    node->tag = std::string(ToString(type));
    auto* mover = node->AddComponent<ResourceMover>();
    mover->ResourceType = type;
    node->SetActive(false);
    resourceMovers.push_back(mover);
    return mover;
}

// The mover returned is not marked busy here, so a second call before its Config may return the
// same one.
ResourceMover* ResourcePoolController::GetFreeResource(ResourceType type) {
    for (ResourceMover* m : resourceMovers)
        if (!m->IsBusy && m->ResourceType == type) return m;
    return MakeMover(type);
}

std::size_t ResourcePoolController::CountOf(ResourceType type) const {
    std::size_t n = 0;
    for (const ResourceMover* m : resourceMovers)
        n += m->ResourceType == type;
    return n;
}

void ResourcePoolController::Launch(const glm::vec3& from, Node* target, ResourceType type, Callback callback,
                                    bool scaleEnd, bool withJump, bool directionMove, float delay) {
    ResourceMover* mover = GetFreeResource(type);
    // The start is set on the node first, because Config is given only the target.
    mover->GetNode().SetPosition(from);
    mover->Config(target, std::move(callback), scaleEnd, withJump, directionMove, delay);
}

}  // namespace eh
