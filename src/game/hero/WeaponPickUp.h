#pragma once

// WeaponPickUp: a weapon lying on a stand. The hero walking into it takes it: the weapon disappears,
// the stand counts as complete and the armory is raised.

#include <functional>

#include "engine/runtime/Component.h"

namespace eh {

class Node;

class WeaponPickUp : public Component {
public:
    Node* weapon = nullptr;  // the model on the stand
    // The stand it lies on, told that it is complete (ChangeCompleteStatus). A stand-in until the
    // stands exist: whoever places the weapon installs the call.
    std::function<void(bool complete)> parentStand;

    static constexpr int kArmoryLevelUp = 10;

    void PickUp();
    void HideWeapon();

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace eh
