/*
 * Lets the hero take a weapon by touching it, unless the weapon is already hidden or its stand is
 * complete.
 */
#include "game/hero/WeaponPickUp.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/Stand.h"
#include "game/core/ArmoryBuildEvents.h"
#include "game/core/Tags.h"

namespace eh {

void WeaponPickUp::Awake() {
    if (!parentStand) parentStand = GetNode().GetComponentInParent<Stand>();
}

void WeaponPickUp::OnTriggerEnter(Collider& other) {
    // Taken once: walking in again finds the stand empty.
    if (other.GetNode().tag != Tags::Player() || (weapon && !weapon->ActiveSelf())) return;
    if (parentStand && parentStand->IsCompleted) return;
    PickUp();
}

// The checks are in OnTriggerEnter; a direct call skips them and raises LevelUpAction again even
// for a weapon already taken.
void WeaponPickUp::PickUp() {
    HideWeapon();
    if (parentStand) parentStand->ChangeCompleteStatus(true);
    ArmoryBuildEvents::LevelUpAction.Raise(kArmoryLevelUp);
}

void WeaponPickUp::HideWeapon() {
    if (weapon) weapon->SetActive(false);
}

}  // namespace eh
