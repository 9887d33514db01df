/*
 * Turns the hero's step into a press: the button sinks, asks its puzzle box whether the step fits,
 * then stays down or rises and flashes the failed colour. It registers with the box in Awake, and
 * the box calls back ResetButton or SetCompleted. While Pressed is set, further steps on the
 * button are ignored.
 */
#include "game/quests/KeyBoxButton.h"

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/quests/ArtifactBoxPuzzle.h"

namespace eh {

void KeyBoxButton::Awake() {
    if (parentArtifactBox) parentArtifactBox->RegisterButton(this);
    SetColor(defaultButtonColor);
}

void KeyBoxButton::OnTriggerEnter(Collider& other) {
    if (other.GetNode().tag != Tags::Player()) return;
    if (!dependencyContainerSO || !dependencyContainerSO->InGame) return;
    Press();
}

void KeyBoxButton::Press() {
    if (Pressed || !parentArtifactBox) return;
    // A flash left running would later paint the default colour over the new one.
    StopRoutine(failFlash_);
    // Set before the box is asked, because a wrong step makes the box call ResetButton on its
    // registered buttons, this one included, during the call.
    Pressed = true;
    MoveTo(kPressedDepth);
    if (parentArtifactBox->ButtonPressed(this)) {
        SetColor(pressedButtonColor);
        return;
    }
    // A refused step (out of order, or after the whole code) leaves this button up again.
    Pressed = false;
    MoveTo(0.0f);
    SetColor(failedButtonColor);
    failFlash_ = StartRoutine(FailFlash());
}

Routine KeyBoxButton::FailFlash() {
    co_await Seconds(kFailFlashSeconds);
    SetColor(defaultButtonColor);
}

void KeyBoxButton::ResetButton() {
    Pressed = false;
    MoveTo(0.0f);
    SetColor(defaultButtonColor);
}

void KeyBoxButton::SetCompleted() {
    StopRoutine(failFlash_);
    Pressed = true;
    MoveTo(kPressedDepth);
    SetColor(completedButtonColor);
}

void KeyBoxButton::MoveTo(float height) {
    if (!moveButtonTransform) return;
    if (!Tweens::Instance()) {
        moveButtonTransform->SetLocalPosition({0.0f, height, 0.0f});
        return;
    }
    // The older move is ended first, so that two tweens don't pull the button to different
    // heights.
    Tweens::Kill(moveButtonTransform);
    Tweens::LocalMove(moveButtonTransform, {0.0f, height, 0.0f}, kMoveSeconds);
}

void KeyBoxButton::SetColor(const glm::vec4& color) {
    color_ = color;
    for (Primitive* mesh : meshRenderers)
        if (mesh) mesh->color = color;
}

}  // namespace eh
