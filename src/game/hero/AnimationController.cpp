/*
 * Translates gameplay calls into animator parameters: movement into two blend floats, war mode
 * into a bool and one-off actions into triggers. Nothing is played here; the calls only change the
 * parameter state.
 */
#include "game/hero/AnimationController.h"

#include "engine/render/InputState.h"
#include "engine/runtime/Time.h"

namespace eh {

// Sets the speed at once and clears the sideways blend, so none is left over from the two-argument
// form.
void AnimationController::SetState(float speed) {
    animator.SetFloat(MoveBlendVerticalKey, speed);
    animator.SetFloat(MoveBlendHorizontalKey, 0.0f);
}

// Eases both blends with a damping time of 0.1, so it must be called repeatedly to reach the
// target.
void AnimationController::SetState(float horizontal, float vertical) {
    animator.SetFloat(MoveBlendVerticalKey, vertical, 0.1f, Time::deltaTime);
    animator.SetFloat(MoveBlendHorizontalKey, horizontal, 0.1f, Time::deltaTime);
}

void AnimationController::EnableWarMode(bool on) {
    animator.SetBool(WarModeKey, on);
}

void AnimationController::SetTriggerAttackResource(ResourceType resource) {
    // Every resource other than Wood uses the stone trigger.
    animator.SetTrigger(resource == ResourceType::Wood ? TakeDamageTreeKey : TakeDamageStoneKey);
}

void AnimationController::Attack() {
    animator.SetTrigger(TakeDamageKey);
}
void AnimationController::AttackNear() {
    animator.SetTrigger(TakeDamageNearKey);
}
void AnimationController::Hit() {
    animator.SetTrigger(HitKey);
}
void AnimationController::HelloTrigger() {
    animator.SetTrigger(HelloKey);
}

void AnimationController::Death() {
    // Rebind clears all flags, so it has to come before the death trigger or it would wipe it. It
    // also drops attacks and hits still pending.
    animator.Rebind();
    animator.SetTrigger(DeathKey);
}

void AnimationController::LateUpdate() {
    if (InputState::Current().KeyPressed(Key::Q)) AttackNear();
}

}  // namespace eh
