#pragma once

// WeaponPickUp: a weapon lying on a stand. The hero walking into it takes it: the weapon disappears,
// the stand counts as complete and the armory is raised.

#include "engine/runtime/Component.h"

namespace eh {

class Node;
class Stand;

class WeaponPickUp : public Component {
public:
    Node* weapon = nullptr;  // the model on the stand
    // The stand it lies on; the nearest one above it in the scene when not set.
    Stand* parentStand = nullptr;

    static constexpr int kArmoryLevelUp = 10;

    void PickUp();
    void HideWeapon();

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace eh
