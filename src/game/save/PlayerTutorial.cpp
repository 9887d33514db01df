#include "game/save/PlayerTutorial.h"

#include "game/save/PlayerData.h"
#include "game/save/RecordList.h"

namespace eh {

const TutorialTask* PlayerTutorial::GetCurrencyTask(const PlayerData* record) const {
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
    return progress ? progress->CompletedValue : 0;
}

}  // namespace eh
