/*
 * Moves a piece along a workbench and swaps its raw look for the crafted one on the way. Awake
 * prepares both visuals under one pivot and hides it; StartResourceMove then shows the pivot and
 * moves it through the three points. Listeners of OnStartCraftingAction hear when the piece
 * reaches the crafting point, and the callback runs at the end.
 */
#include "game/buildings/WorkbenchResourceMover.h"

#include <string>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/config/ResourcesStorage.h"

namespace eh {

void WorkbenchResourceMover::Awake() {
    if (!movePivotTransform) return;
    // Visuals that are already assigned are kept; just the absent ones are made.
    if (!inputVisual) inputVisual = CreateVisual(resourceTypeInput);
    if (!outputVisual) outputVisual = CreateVisual(resourceTypeOutput);
    ShowInput(true);
    movePivotTransform->SetActive(false);
}

Node* WorkbenchResourceMover::CreateVisual(eh::ResourceType type) {
    const Resource* resource = resourcesStorageSO ? resourcesStorageSO->Resources.GetResource(type) : nullptr;
    Scene& scene = GetScene();
    Node* visual = nullptr;
    if (resource && !resource->ResourceMover.empty() && scene.HasTemplate(resource->ResourceMover))
        visual = scene.Instantiate(resource->ResourceMover, movePivotTransform);
    // Also covers a template that could not be instantiated. A resource absent from the catalogue
    // gets a light grey box.
    if (!visual) {
        visual = movePivotTransform->CreateChild(std::string(ToString(type)));
        const glm::vec4 colour = resource ? resource->Color : glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
        visual->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(0.34f, 0.2f, 0.24f), colour);
    }
    visual->SetLocalPosition(glm::vec3(0.0f));
    visual->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return visual;
}

void WorkbenchResourceMover::ShowInput(bool input) {
    if (inputVisual) inputVisual->SetActive(input);
    if (outputVisual) outputVisual->SetActive(!input);
}

void WorkbenchResourceMover::StartResourceMove(float duration, std::function<void()> callback) {
    // With nothing to animate, both signals still go out at once, so a caller waiting for the end
    // is not left hanging.
    if (!movePivotTransform || !Tweens::Instance()) {
        OnStartCraftingAction.Invoke();
        if (callback) callback();
        return;
    }
    movePivotTransform->SetActive(true);
    ShowInput(true);
    movePivotTransform->SetLocalPosition(localMovePointStart);
    // Stops tweens left on the pivot by an earlier move, which would compete for its position.
    Tweens::Kill(movePivotTransform);
    // For a duration of 4 the first leg takes 1.9 seconds and the last 2.1; craftDelay comes on
    // top, making 4.2 with its default of 0.2.
    const float first = duration * 0.5f - 0.1f;
    auto sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMove(movePivotTransform, localMovePointCrafted, first).SetEase(Ease::Flash));
    sequence.AppendCallback([this] { OnStartCraftingAction.Invoke(); });
    sequence.AppendInterval(craftDelay);
    sequence.AppendCallback([this] { ShowInput(false); });
    sequence.Append(
        Tweens::LocalMove(movePivotTransform, localMovePointEnd, duration - first).SetEase(Ease::Flash));
    sequence.AppendCallback([this, callback] {
        // Puts the raw look back before the pivot is hidden.
        ShowInput(true);
        movePivotTransform->SetActive(false);
        if (callback) callback();
    });
}

}  // namespace eh
