#pragma once

#include "engine/runtime/Component.h"
#include "engine/tween/TweenHandle.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class PlayerStorage;
class Fence;

// The repair sign by the wall: in daytime it grows as the hero comes near; a tap pays the wall's
// repair price (the fence's `RepairResource`) and mends every section. Hidden at night.
class StatusBarFence : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    Fence* fence = nullptr;
    Node* eventTrigger = nullptr;  // the sign the player taps
    Node* scaleContainer = nullptr;
    float statusBarRadiusOffset = 3.5f;

    // The hero carries what the repair asks (each item of the level's table times the broken
    // sections, at least 1) and no payment is running.
    bool CanUpgrade() const;
    void Pay();
    void ShowProgressBar(bool show);
    // The repair's progress slider, 0..1: it fills over the second after a payment and is drawn
    // while it runs (the sign stays up for it although every section is mended by then).
    bool ProgressShown() const { return !canUpgrade_; }
    float SliderValue() const { return progressFill_; }

    void Awake() override;
    void LateUpdate() override;

private:
    bool canUpgrade_ = true;
    float progressFill_ = 0.0f;
    TweenHandle progress_;
};

}  // namespace eh
