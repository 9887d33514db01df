#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Collider;
class Trap;

// The trap's own volume for monsters: reports each one stepping on and off the trap.
class TrapDetector : public Component {
public:
    Trap* parentTrap = nullptr;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace eh
