#include "game/hero/WeaponPickUp.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/ArmoryBuildEvents.h"
#include "game/core/Tags.h"

namespace eh {

void WeaponPickUp::OnTriggerEnter(Collider& other) {
    // Taken once: walking in again finds the stand empty.
    if (other.GetNode().tag != Tags::Player() || (weapon && !weapon->ActiveSelf())) return;
    PickUp();
}

void WeaponPickUp::PickUp() {
    HideWeapon();
    if (parentStand) parentStand(true);
    ArmoryBuildEvents::LevelUpAction.Raise(kArmoryLevelUp);
}

void WeaponPickUp::HideWeapon() {
    if (weapon) weapon->SetActive(false);
}

}  // namespace eh
