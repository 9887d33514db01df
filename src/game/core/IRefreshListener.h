#pragma once

namespace eh {

class TutorialTarget;

// What a chest or a tutorial target tells the HUD's refresh cycle about itself; the cycle knows
// buildings by their type. A chest is refreshed only while its node is active, a tutorial target only
// while it is the tutorial's current target.
class IRefreshListener {
public:
    virtual ~IRefreshListener() = default;
    virtual bool IsChestListener() const { return false; }
    virtual const TutorialTarget* TutorialListenerTarget() const { return nullptr; }
};

}  // namespace eh
