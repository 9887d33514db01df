#pragma once

#include <functional>

#include "engine/runtime/Event.h"
#include "game/save/BuildUpgradeResources.h"

namespace eh {

class TutorialTarget;

// What buildings and zones ask of the tutorial. The tutorial controller installs the functions;
// until then the tutorial counts as complete and targets ignore what they are told.
class TutorialLink {
public:
    // The tutorial raises it whenever its current target changes.
    static inline Event<> TutorialTargetChangedAction;

    static inline std::function<bool()> tutorialIsComplite;
    static inline std::function<TutorialTarget*()> currencyTarget;
    static inline std::function<bool(const TutorialTarget*)> isBuildTask;
    static inline std::function<int(const TutorialTarget*)> needLevel;
    static inline std::function<bool(const TutorialTarget*)> isComplete;
    static inline std::function<void(TutorialTarget*, bool)> completeTarget;
    static inline std::function<void(TutorialTarget*, const BuildUpgradeResources&)> initNeedResources;

    static bool TutorialIsComplite() { return tutorialIsComplite ? tutorialIsComplite() : true; }
    static TutorialTarget* GetCurrencyTarget() { return currencyTarget ? currencyTarget() : nullptr; }
    static bool IsBuildTask(const TutorialTarget* t) { return isBuildTask ? isBuildTask(t) : true; }
    static int NeedLevel(const TutorialTarget* t) { return needLevel ? needLevel(t) : 1; }
    static bool IsComplete(const TutorialTarget* t) { return isComplete ? isComplete(t) : false; }
    static void CompleteTarget(TutorialTarget* t, bool complete) {
        if (completeTarget && t) completeTarget(t, complete);
    }
    static void InitNeedResources(TutorialTarget* t, const BuildUpgradeResources& price) {
        if (initNeedResources && t) initNeedResources(t, price);
    }
    static void Reset() {
        tutorialIsComplite = nullptr;
        currencyTarget = nullptr;
        isBuildTask = nullptr;
        needLevel = nullptr;
        isComplete = nullptr;
        completeTarget = nullptr;
        initNeedResources = nullptr;
    }
};

}  // namespace eh
