#pragma once

#include <string>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/world/Zone.h"

namespace eh {

// A zone drawn as a bridge whose planks and railing posts appear one by one; a phantom bridge
// previews it while it can be paid for.
class BridgeZone : public Zone {
public:
    Node* phantomBridge = nullptr;
    std::vector<Node*> boards;
    std::vector<Node*> ralling;
    std::string locationName;

    // Run time
    // The island the hero came onto the bridge from; every start begins with the zero value.
    eh::ZoneVariant EntryFromLocation = eh::ZoneVariant::Tree;
    float saveYPos = 0.0f;

    void Awake() override;
    void VisualOpenZone(bool open, std::function<void()> callback) override;
    void RefreshZone() override;
    void UnlockedNewZone() override;
    void PlayerZoneUnlocked() override;

    bool PlankSequencePlaying() const { return planks_.IsPlaying(); }

private:
    void PhantomRuleA();
    void PhantomRuleB();
    void ShowPhantom(bool show);

    SequenceHandle planks_;
    bool planksMade_ = false;
};

}  // namespace eh
