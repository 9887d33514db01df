/*
 * Gives three kinds of workbench their machine animations through the StartCrafting and
 * EndCrafting hooks of the crafting loop. The moving parts belong to the building's current body,
 * which is looked up at each use instead of being stored. The plank and brick machines also send a
 * piece through a WorkbenchResourceMover, whose signals stop the blade or trigger the hammer.
 */
#include "game/buildings/WorkbenchTypes.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildBody.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/buildings/WorkbenchResourceMover.h"
#include "game/core/ParticleControllerEvents.h"

namespace eh {

BuildBody* CurrentBody(WorkbenchBuild* build) {
    return build ? build->CurrencyBuildBody : nullptr;
}

void RunPlatform(BuildBody* body, float duration) {
    if (!body || !body->MeshRendererPlatfrom || !Tweens::Instance()) return;
    // The platform is the tween's target, so that the tween goes with the body it writes into.
    Tweens::Kill(body->MeshRendererPlatfrom);
    body->platformOffsetX = 0.0f;
    body->platformOffsetY = 0.0f;
    body->ScrollPlatform();
    // The scroll ends 0.3 seconds before the crafting time does, 3.7 for a time of 4, and the
    // floor keeps short times from going negative.
    Tweens::To(body->platformOffsetY, -2.0f, std::max(0.0f, duration - 0.3f))
        .SetTarget(body->MeshRendererPlatfrom)
        .SetEase(Ease::Flash)
        .OnUpdate([body] { body->ScrollPlatform(); });
}

// ---------------------------------------------------------------- plank

void WorkbenchPlank::StartCrafting(float duration) {
    RunPlatform(CurrentBody(workbenchBuild), duration);
    // Set before the move starts, because a mover that can't animate calls back at once; set
    // afterwards, the flag would stay true and the blade would keep turning.
    craftProcess = true;
    if (workbenchResourceMover)
        workbenchResourceMover->StartResourceMove(duration, [this] { craftProcess = false; });
    else
        craftProcess = false;
}

void WorkbenchPlank::LateUpdate() {
    BuildBody* body = CurrentBody(workbenchBuild);
    if (craftProcess && body && body->RotateObject) {
        // Scaled by frame time to 250 degrees a second: a frame of 0.02 seconds turns 5.
        // Multiplied on the right, the turn is about the blade's own z axis.
        const glm::quat spin = glm::angleAxis(glm::radians(-250.0f * Time::deltaTime), glm::vec3(0, 0, 1));
        body->RotateObject->SetLocalRotation(body->RotateObject->LocalRotation() * spin);
    }
    // Switches the particles just when their state differs from the flag, not on each frame.
    if (particleWork && particleWork->ActiveSelf() != craftProcess) particleWork->SetActive(craftProcess);
}

// ---------------------------------------------------------------- metal

void WorkbenchMetal::StartCrafting(float) {
    BuildBody* body = CurrentBody(workbenchBuild);
    if (!body || !body->RotateObject || !Tweens::Instance()) return;
    // Ends a closing turn that may still run from the cycle before, so that two tweens don't pull
    // at the door.
    Tweens::Kill(body->RotateObject);
    Tweens::LocalRotate(body->RotateObject, glm::vec3(0.0f, 0.0f, -50.0f), 0.2f);
}

// Called by CraftResource at the end of the cycle, and turns the door back to its rest angle.
void WorkbenchMetal::EndCrafting(bool) {
    BuildBody* body = CurrentBody(workbenchBuild);
    if (!body || !body->RotateObject || !Tweens::Instance()) return;
    Tweens::LocalRotate(body->RotateObject, glm::vec3(0.0f), 0.2f);
}

// ---------------------------------------------------------------- brick

void WorkbenchBrick::Start() {
    // Ties the strike to the piece's arrival at the crafting point instead of to a time of its
    // own; without a mover the hammer stays still.
    if (workbenchResourceMover)
        workbenchResourceMover->OnStartCraftingAction.AddListner([this] { Hammer(); });
}

void WorkbenchBrick::StartCrafting(float duration) {
    RunPlatform(CurrentBody(workbenchBuild), duration);
    if (workbenchResourceMover) workbenchResourceMover->StartResourceMove(duration);
}

void WorkbenchBrick::Hammer() {
    BuildBody* body = CurrentBody(workbenchBuild);
    if (!body || !body->RotateObject || !Tweens::Instance()) return;
    Node* hammer = body->RotateObject;
    Node* pivot = workbenchResourceMover ? workbenchResourceMover->movePivotTransform : nullptr;
    auto sequence = Tweens::Sequence();
    // Three turns of 0.1 seconds each: to 50 degrees, down to 0 for the blow, and back to 50,
    // where the hammer rests until the next piece.
    sequence.Append(Tweens::LocalRotate(hammer, glm::vec3(50.0f, 0.0f, 0.0f), 0.1f).SetEase(Ease::Flash));
    sequence.Append(Tweens::LocalRotate(hammer, glm::vec3(0.0f), 0.1f).SetEase(Ease::Flash));
    // The hit effect appears 0.2 seconds in, as the blow lands, at the place the piece has then.
    sequence.AppendCallback([pivot] {
        if (pivot)
            ParticleControllerEvents::PlayParticleAction.Raise(pivot->Position(), ParticleType::RockHit);
    });
    sequence.Append(Tweens::LocalRotate(hammer, glm::vec3(50.0f, 0.0f, 0.0f), 0.1f).SetEase(Ease::Flash));
}

}  // namespace eh
