/*
 * Turns the hero's step on a floor button into a number sent to the puzzle. Start finds the puzzle
 * and registers the button with it; from then on a press disarms the button, and ResetButton arms
 * it again. The isActive flag and the collider are switched together, so a pressed button ignores
 * further steps. Movement and colour are tweened, or set at once when there is no tween system.
 */
#include "game/quests/PuzzleButton.h"

#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/quests/QuestPuzzle.h"

namespace eh {

void PuzzleButton::Awake() {
    isActive = true;
    restHeight_ = GetNode().Position().y;
    if (!colider) {
        colider = GetNode().GetComponent<Collider>();
        if (!colider) Log::Error("Button Box Colider is " + std::string("missing on ") + GetNode().name);
    }
    SetTrigger(isActive);
}

void PuzzleButton::Start() {
    if (!puzzle) puzzle = GetNode().GetComponentInParent<QuestPuzzle>();
    if (!puzzle && dependencyContainerSO) puzzle = dependencyContainerSO->QuestPuzzle;
    if (puzzle) puzzle->AddButton(this);
    // Comes last because the reset colour is taken from the puzzle found above; without a puzzle
    // it is white.
    ResetButton();
}

void PuzzleButton::SetTrigger(bool on) {
    if (colider) colider->SetEnabled(on);
}

void PuzzleButton::MoveMover(float localHeight) {
    if (!buttonMover) return;
    if (!Tweens::Instance()) {
        const glm::vec3 at = buttonMover->LocalPosition();
        buttonMover->SetLocalPosition({at.x, localHeight, at.z});
        return;
    }
    Tweens::Kill(buttonMover);
    Tweens::LocalMoveY(buttonMover, localHeight, durationMoveButtonDown);
}

void PuzzleButton::ChangeColor(const glm::vec4& colour) {
    if (!butonColorChangeMesh) return;
    if (!Tweens::Instance()) {
        butonColorChangeMesh->color = colour;
        return;
    }
    // The running tween is dropped first, or two would write the same colour.
    Tweens::Kill(&butonColorChangeMesh->color);
    Tweens::Color(butonColorChangeMesh->color, colour, durationChangeColor);
}

void PuzzleButton::OnTriggerEnter(Collider& other) {
    if (!isActive || other.GetNode().tag != Tags::Player()) return;
    Press();
}

void PuzzleButton::Press() {
    // Disarmed before the puzzle is told, so that a reset made during TakeClickButton is not
    // undone here.
    isActive = false;
    SetTrigger(false);
    MoveMover(-powerMoveButtonDown);
    if (puzzle) puzzle->TakeClickButton(number);
}

void PuzzleButton::ResetButton() {
    isActive = true;
    SetTrigger(true);
    ChangeColor(puzzle ? puzzle->defaultColor : glm::vec4(1.0f));
    MoveMover(-restHeight_);
}

void PuzzleButton::DisableButton(const glm::vec4& colour) {
    isActive = false;
    SetTrigger(false);
    ChangeColor(colour);
    MoveMover(-restHeight_);
}

}  // namespace eh
