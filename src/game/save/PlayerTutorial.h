#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

class PlayerData;
class DataNode;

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

    // {"TutorialTasks": [{"TutorialTaskType", "TutorialTaskTitle", "TutorialTaskValue"}, ...]}: one
    // task per type at most, titles not empty, values not negative. Throws DataError.
    static PlayerTutorial FromData(const DataNode& data);
};

}  // namespace eh
