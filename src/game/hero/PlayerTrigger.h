#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class DependencyContainer;
class Collider;

// The hero's contact volume: starts mining at mines, picks up pick-ups and starts and stops the
// drop routines of the things the hero pays into. Pulsed every 0.1 s so that what the hero already
// stands in is reported again.
class PlayerTrigger : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    Collider* trigger = nullptr;

    void UpdateTrigger();

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine RefreshRoutine();
    bool InGame() const;
    RoutineHandle refresh_;
};

}  // namespace eh
