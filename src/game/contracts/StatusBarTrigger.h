#pragma once

#include "engine/runtime/Component.h"
#include "game/contracts/ActionListner.h"

namespace eh {

class DependencyContainer;
class Node;

// The presence detector of a status bar: reports the hero's arrival, every frame it stays and its
// leaving. Leaving is measured by distance, 0.8 inside the volume's doubled radius.
class StatusBarTrigger : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    // The sphere volume's radius; the volume is drawn at twice its size.
    float sphereRadius = 1.0f;
    bool PlayerInRadius = false;
    // Off once a physics volume reports the hero through HeroEntered.
    bool watchDistance = true;

    ActionListner OnEnter;
    ActionListner OnUpdate;
    ActionListner OnExit;

    float StatusBarRadius() const { return sphereRadius * 2.0f; }

    // The volume reports a collider tagged as the hero.
    void HeroEntered();
    // Until the physics volume reports entries, the trigger watches the hero's distance itself.
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    Routine Presence();
    bool HeroInside() const;
    RoutineHandle presence_;
    bool heroInVolume_ = false;
};

}  // namespace eh
