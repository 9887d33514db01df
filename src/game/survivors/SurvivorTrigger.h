#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Collider;
class DependencyContainer;
class Survivor;

// The survivor's contact volume: touching the mine it walks to starts its mining. At every change
// of day and night it is switched off and on again, so that what it already touches is reported
// again.
class SurvivorTrigger : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    Survivor* survivor = nullptr;
    Collider* trigger = nullptr;

    static constexpr float kReArmSeconds = 0.2f;

    void UpdateTrigger();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override;

private:
    void Touch(Collider& other);
    bool InGame() const;
    Routine ReArm();
    RoutineHandle reArm_;
};

}  // namespace eh
