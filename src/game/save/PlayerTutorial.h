#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

class PlayerData;

struct TutorialTask {
    eh::TutorialTaskType TutorialTaskType = eh::TutorialTaskType::None;
    std::string TutorialTaskTitle;
    int TutorialTaskValue = 0;  // the amount the task asks for
};

// The authored tutorial tasks, looked up against the player record's current task.
class PlayerTutorial {
public:
    std::vector<TutorialTask> TutorialTasks;

    // Both read the record's CurrencyTaskTutorial; no record means no task.
    const TutorialTask* GetCurrencyTask(const PlayerData* record) const;
    int GetCurrencyTaskCompletedValue(const PlayerData* record) const;
};

}  // namespace eh
