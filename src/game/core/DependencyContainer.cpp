/*
 * Answers for the four typed services with either the registered object or a do-nothing one, so
 * callers get a reference and need no null check on the service itself. Nodes and targets obtained
 * through it can still be null. The rest is joystick access that tolerates an empty slot, and the
 * arithmetic for drop sizes and rounding to fives.
 */
#include "game/core/DependencyContainer.h"

#include <algorithm>
#include <cmath>

#include "game/core/Joystick.h"

namespace eh {

namespace {

class NoHero final : public IHero {
public:
    // UpgradeToolsPoint is inherited and returns HeroNode(), so it is null here as well.
    Node* HeroNode() const override { return nullptr; }
    Node* BackpackPoint() const override { return nullptr; }
};

// With no tutorial running, the tutorial counts as complete and targets ignore what they are told.
class NoTutorial final : public ITutorial {
public:
    bool TutorialIsComplite() const override { return true; }
    TutorialTarget* GetCurrencyTarget() const override { return nullptr; }
    bool IsBuildTask(const TutorialTarget*) const override { return true; }
    int NeedLevel(const TutorialTarget*) const override { return 1; }
    // Stays false although TutorialIsComplite is true: a single target's state can't be inferred
    // from the whole tutorial's.
    bool IsComplete(const TutorialTarget*) const override { return false; }
    void CompleteTarget(TutorialTarget*, bool) override {}
    void CompleteTarget(TutorialTarget*, int) override {}
    void InitNeedResources(TutorialTarget*, const BuildUpgradeResources&) override {}
    Node* TargetNode(const TutorialTarget*) const override { return nullptr; }
};

class NoBodyFactory final : public IBodyFactory {
public:
    Node* CreateBody(const std::string&, Node*) override { return nullptr; }
};

// No mesh: nothing is walkable and walls register nowhere.
class NoNavigation final : public ILocationNavigation {
public:
    // FindCorners is not overridden, so the interface's default clears the list and returns false.
    bool IsBuilt() const override { return false; }
    int TileCount() const override { return 0; }
    double BuildMilliseconds() const override { return 0.0; }
    double LongestTileMilliseconds() const override { return 0.0; }
    int Generation() const override { return 0; }
    bool IsWalkable(const glm::vec3&, NavAgentKind) const override { return false; }
    bool HasCompletePath(const glm::vec3&, const glm::vec3&, NavAgentKind) const override { return false; }
    // -1 is the interface's id for no location; SetFenceBroken here ignores whatever id it gets.
    int AddGatePassage(const NavBox&) override { return -1; }
    int AddFenceSection(const NavBox&) override { return -1; }
    void SetFenceBroken(int, bool) override {}
};

}  // namespace

bool DependencyContainer::JoystickAtRest() const {
    return !CurrencyJoystick || CurrencyJoystick->AtRest();
}

void DependencyContainer::ReleaseJoystick() const {
    if (CurrencyJoystick) CurrencyJoystick->Reset();
}

// The fallback is a function-local static, shared by every container and built on first need. Ask
// again instead of keeping the reference: one taken before SetHero goes on pointing at the empty
// hero.
const IHero& DependencyContainer::Hero() const {
    static const NoHero none;
    if (hero_) return *hero_;
    return none;
}

ITutorial& DependencyContainer::Tutorial() const {
    static NoTutorial none;
    if (tutorial_) return *tutorial_;
    return none;
}

IBodyFactory& DependencyContainer::BodyFactory() const {
    static NoBodyFactory none;
    if (bodyFactory_) return *bodyFactory_;
    return none;
}

ILocationNavigation& DependencyContainer::Navigation() const {
    static NoNavigation none;
    if (navigation_) return *navigation_;
    return none;
}

// The comparison matters when a replacement registers before the old hero goes away: the old one
// no longer matches, so the new registration survives.
void DependencyContainer::Forget(const IHero* hero) {
    if (hero_ == hero) hero_ = nullptr;
}

void DependencyContainer::Forget(const ITutorial* tutorial) {
    if (tutorial_ == tutorial) tutorial_ = nullptr;
}

void DependencyContainer::Forget(const IBodyFactory* factory) {
    if (bodyFactory_ == factory) bodyFactory_ = nullptr;
}

void DependencyContainer::Forget(const ILocationNavigation* navigation) {
    if (navigation_ == navigation) navigation_ = nullptr;
}

// Steps grow with the need, and from 25 up they are capped by what is carried: needCount 60 with
// playerCount 7 gives min(7, 10) = 7. Below 25 the answer is 1 whatever playerCount is, even 0.
int DependencyContainer::GetDropCount(int playerCount, int needCount) {
    if (needCount < 25) return 1;
    if (needCount < 50) return std::min(playerCount, 5);
    if (needCount < 100) return std::min(playerCount, 10);
    return std::min(playerCount, 25);
}

// 12.5 gives 2.5, which rounds to 2 and returns 10; 17.5 gives 3.5, which rounds to 4 and returns
// 20.
int DependencyContainer::Round(float n) {
    // nearbyint follows the default rounding mode: halves go to the even integer.
    return static_cast<int>(std::nearbyint(static_cast<double>(n) / 5.0)) * 5;
}

}  // namespace eh
