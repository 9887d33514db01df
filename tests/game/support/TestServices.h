#pragma once

#include <functional>

#include "game/core/IHero.h"
#include "game/core/ITutorial.h"

namespace eh::test {

// A hero that is only a node the test moves by hand.
class TestHero final : public IHero {
public:
    Node* node = nullptr;
    Node* backpack = nullptr;

    Node* HeroNode() const override { return node; }
    Node* BackpackPoint() const override { return backpack ? backpack : node; }
};

// A tutorial whose answers the test sets; by default it behaves like the registry's finished one.
class ScriptedTutorial final : public ITutorial {
public:
    bool complete = true;
    TutorialTarget* current = nullptr;
    std::function<bool(const TutorialTarget*)> isComplete;

    bool TutorialIsComplite() const override { return complete; }
    TutorialTarget* GetCurrencyTarget() const override { return current; }
    bool IsBuildTask(const TutorialTarget*) const override { return true; }
    int NeedLevel(const TutorialTarget*) const override { return 1; }
    bool IsComplete(const TutorialTarget* target) const override { return isComplete && isComplete(target); }
    void CompleteTarget(TutorialTarget*, bool) override {}
    void CompleteTarget(TutorialTarget*, int) override {}
    void InitNeedResources(TutorialTarget*, const BuildUpgradeResources&) override {}
    Node* TargetNode(const TutorialTarget*) const override { return nullptr; }
};

}  // namespace eh::test
