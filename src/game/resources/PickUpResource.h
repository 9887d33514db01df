#pragma once

#include "game/core/Enums.h"
#include "game/resources/PickUpObjetct.h"

namespace eh {

class DependencyContainer;
class TutorialTarget;

// A single resource lying in the world: touching it sends it flying to the hero, and the backpack
// gets it when it arrives.
class PickUpResource : public PickUpObjetct {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    bool needMetrics = false;
    TutorialTarget* tutorialTarget = nullptr;
    Node* BodyTransform = nullptr;
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    ZoneVariant parentZoneVariant = ZoneVariant::None;

    void PickUp(Node* pointPickUp) override;

private:
    void Arrived();
};

}  // namespace eh
