/*
 * Writes the tutorial's progress into the report from two sources: the controller for the targets
 * and this run's counts, and the player record for whether the reward was paid.
 */
#include "game/boot/TutorialReport.h"

#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"

namespace eh {

void AddTutorialToReport(const DependencyContainer& registry, const PlayerStorage& storage, double startTime,
                         nlohmann::ordered_json& report) {
    const TutorialController* controller = registry.TutorialController;
    // With no controller the "tutorial" key is absent altogether, unlike a section with empty
    // values.
    if (!controller) return;
    nlohmann::ordered_json completed = nlohmann::ordered_json::array();
    for (const TutorialTarget* target : controller->Targets())
        if (target->IsComplete) completed.push_back(target->GetNode().name);
    const TutorialTarget* current = controller->GetCurrencyTarget();
    nlohmann::ordered_json section;
    section["complete"] = controller->TutorialIsComplite();
    // No current target is written as JSON null, which can't be mistaken for a node's name.
    section["currentTarget"] =
        current ? nlohmann::ordered_json(current->GetNode().name) : nlohmann::ordered_json();
    section["completedTargets"] = completed;
    section["left"] = controller->LastTutorials();
    section["rewardPaid"] = storage.concretePlayerData && storage.concretePlayerData->TutorialCompleted;
    section["rewardsPaidThisRun"] = controller->rewardsPaid;
    // A negative completedAt means not completed and becomes null. Otherwise the start is taken
    // off: completed at 95.5 with a start of 12 gives 83.5.
    section["completedAt"] = controller->completedAt >= 0.0
                                 ? nlohmann::ordered_json(controller->completedAt - startTime)
                                 : nlohmann::ordered_json();
    report["tutorial"] = section;
}

}  // namespace eh
