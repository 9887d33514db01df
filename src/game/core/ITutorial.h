#pragma once

#include "game/core/BuildUpgradeResources.h"

namespace eh {

class Node;
class TutorialTarget;

// What buildings, zones and pick-ups ask of the tutorial. The registry answers with a finished
// tutorial until a tutorial controller registers itself.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual bool TutorialIsComplite() const = 0;
    virtual TutorialTarget* GetCurrencyTarget() const = 0;
    virtual bool IsBuildTask(const TutorialTarget* target) const = 0;
    virtual int NeedLevel(const TutorialTarget* target) const = 0;
    virtual bool IsComplete(const TutorialTarget* target) const = 0;
    virtual void CompleteTarget(TutorialTarget* target, bool complete) = 0;
    // A pick-up or a price counts `amount` towards the target.
    virtual void CompleteTarget(TutorialTarget* target, int amount) = 0;
    virtual void InitNeedResources(TutorialTarget* target, const BuildUpgradeResources& price) = 0;
    // The scene node a target marks, for the arrow to point at; none without a tutorial.
    virtual Node* TargetNode(const TutorialTarget* target) const = 0;
};

}  // namespace eh
