/*
 * Pairs the authored tutorial tasks with the task type stored on the player record, and builds the
 * authored list from data. Title and required amount come from the authored list, while the amount
 * done so far comes from the record, so showing a task takes both lookups.
 */
#include "game/save/PlayerTutorial.h"

#include "engine/storage/DataNode.h"
#include "game/save/PlayerData.h"
#include "game/save/RecordList.h"

namespace eh {

const TutorialTask* PlayerTutorial::GetCurrencyTask(const PlayerData* record) const {
    // The result points into TutorialTasks, so it must not be kept across a change to that list.
    // It is also null when no authored task has the record's current type.
    if (!record) return nullptr;
    const auto current = record->CurrencyTaskTutorial;
    return FindRecord(TutorialTasks, [&](const TutorialTask& t) { return t.TutorialTaskType == current; });
}

int PlayerTutorial::GetCurrencyTaskCompletedValue(const PlayerData* record) const {
    if (!record) return 0;
    const auto current = record->CurrencyTaskTutorial;
    const auto* progress = FindRecord(record->PlayerTutorialTasks, [&](const PlayerTutorialTask& t) {
        return t.TutorialTaskType == current;
    });
    // A task that has no progress record yet reads as 0, and nothing is added to the player
    // record.
    return progress ? progress->CompletedValue : 0;
}

PlayerTutorial PlayerTutorial::FromData(const DataNode& data) {
    data.OnlyKeys({"TutorialTasks"});
    PlayerTutorial tutorial;
    for (const DataNode& item : data["TutorialTasks"].Items()) {
        item.OnlyKeys({"TutorialTaskType", "TutorialTaskTitle", "TutorialTaskValue"});
        TutorialTask task;
        task.TutorialTaskType = item["TutorialTaskType"].Enum<eh::TutorialTaskType>();
        task.TutorialTaskTitle = item["TutorialTaskTitle"].String();
        task.TutorialTaskValue = item["TutorialTaskValue"].Int();
        // Tasks are found by type, first one first: a second task of a type would never be seen.
        for (const TutorialTask& earlier : tutorial.TutorialTasks)
            if (earlier.TutorialTaskType == task.TutorialTaskType)
                item["TutorialTaskType"].Fail("a second task of the type '" +
                                              std::string(ToString(task.TutorialTaskType)) + "'");
        if (task.TutorialTaskTitle.empty()) item["TutorialTaskTitle"].Fail("is empty");
        if (task.TutorialTaskValue < 0)
            item["TutorialTaskValue"].Fail("must not be negative, found " +
                                           std::to_string(task.TutorialTaskValue));
        // The task joins the list after its checks, so the duplicate search above compares it with
        // earlier tasks and not with itself.
        tutorial.TutorialTasks.push_back(std::move(task));
    }
    return tutorial;
}

}  // namespace eh
