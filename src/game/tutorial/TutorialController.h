#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/ITutorial.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class TutorialTarget;

// The tutorial's chain of targets. It answers the registry's tutorial questions for buildings,
// zones, pick-ups and the clock, and registers itself at creation.
class TutorialController : public Component, public ITutorial {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    std::vector<TutorialTarget*> tutorialTargets;
    // In this run: how often the reward was paid, and the game time the chain was finished at.
    int rewardsPaid = 0;
    double completedAt = -1.0;

    void Awake() override;
    void OnDestroy() override;

    void AddTutorialTarget(TutorialTarget* target);
    const std::vector<TutorialTarget*>& Targets() const { return tutorialTargets; }
    // Necessary targets not complete yet.
    int LastTutorials() const;
    // True once no necessary target is left, and for good once the player record says the reward
    // was paid: a finished player is never led back into the tutorial by a target added later.
    bool TutorialIsComplite() const override;

    TutorialTarget* GetCurrencyTarget() const override;
    bool IsBuildTask(const TutorialTarget* target) const override;
    int NeedLevel(const TutorialTarget* target) const override;
    bool IsComplete(const TutorialTarget* target) const override;
    void CompleteTarget(TutorialTarget* target, bool complete) override;
    void CompleteTarget(TutorialTarget* target, int amount) override;
    void InitNeedResources(TutorialTarget* target, const BuildUpgradeResources& price) override;
    Node* TargetNode(const TutorialTarget* target) const override;
};

}  // namespace eh
