#pragma once

#include "game/core/Enums.h"
#include "game/resources/PickUpObjetct.h"

namespace eh {

class DependencyContainer;
class TutorialTarget;
class WorldRewardResources;

// A single resource lying in the world: touching it sends it flying to the hero, and the backpack
// gets it when it arrives. A loose one with a RewardID pays once per world, like a reward pile: that
// it was taken is kept in the world's reward records, and a taken one stays hidden.
class PickUpResource : public PickUpObjetct {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    bool needMetrics = false;
    TutorialTarget* tutorialTarget = nullptr;
    Node* BodyTransform = nullptr;
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    ZoneVariant parentZoneVariant = ZoneVariant::None;
    // Key of its record; below 0 for pick-ups that come and go (the slots of a stack).
    int RewardID = -1;

    void PickUp(Node* pointPickUp) override;
    // Hides the pick-up when its record says it was taken.
    void Load();
    bool IsTaken() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Arrived();
    WorldRewardResources* Records() const;
};

}  // namespace eh
