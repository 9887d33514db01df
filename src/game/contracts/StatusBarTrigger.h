#pragma once

#include "engine/runtime/Component.h"
#include "game/contracts/ActionListner.h"

namespace eh {

class DependencyContainer;
class Node;
struct SharedAssets;

// The presence detector of a status bar: its sphere volume reports the hero's arrival (the hero's
// presence collider, tagged Player); it then reports every frame the hero stays and its leaving.
// Leaving is measured by distance, 0.8 inside the volume's doubled radius.
class StatusBarTrigger : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    // The sphere volume's radius; the volume is drawn at twice its size.
    float sphereRadius = 1.0f;
    bool PlayerInRadius = false;

    ActionListner OnEnter;
    ActionListner OnUpdate;
    ActionListner OnExit;

    float StatusBarRadius() const { return sphereRadius * 2.0f; }

    // Puts a presence detector with its sphere volume of that radius on the node.
    static StatusBarTrigger* Create(Node& node, float radius, const SharedAssets& assets);

    // The volume reports a collider tagged as the hero.
    void HeroEntered();
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    Routine Presence();
    bool HeroInside() const;
    RoutineHandle presence_;
};

}  // namespace eh
