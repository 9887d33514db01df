#pragma once

#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/runtime/Component.h"

namespace eh {

class Collider;
class DependencyContainer;
class Gates;

// Someone the leaves open for, and the side they came from: the angle in degrees between the gate
// core's right direction and the way to them.
struct OpeningTarget {
    Node* Target = nullptr;
    float InAngle = 0.0f;
};

// The heart of a gate: its sphere notices the hero and survivors walking up, and the leaves swing
// open with the nearest one's distance (fully at 30% of the radius) and close behind. On the
// navigation mesh its passage lets survivors through and holds monsters. The leaves are not solid:
// the hero walks through the open passage, and monsters are held by the mesh alone.
class GatesCore : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    Gates* gates = nullptr;
    Collider* sphereTrigger = nullptr;
    std::vector<OpeningTarget> openingtargets;
    // The passage through the wall, in world space.
    NavBox passage;

    // The leaves' swing now, in degrees (the left pivot's turn).
    float Swing() const { return swing_; }

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    float SwingFor(const OpeningTarget& target) const;

    float swing_ = 0.0f;
};

}  // namespace eh
