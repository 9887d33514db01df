/*
 * Keeps one record per quest type, created on first access by GetQuestData or SaveQuestData.
 */
#include "game/save/WorldQuests.h"

#include "game/save/RecordList.h"

namespace eh {

WorldQuest& WorldQuests::GetQuestData(QuestType questType) {
    return FindOrAddRecord(
        worldQuests, [&](const WorldQuest& q) { return q.QuestType == questType; },
        [&] { return WorldQuest{questType}; });
}

void WorldQuests::SaveQuestData(QuestType questType, bool isCompleted, bool takeKey,
                                std::shared_ptr<BuildUpgradeResources> questPrice) {
    auto& record = GetQuestData(questType);
    record.IsCompleted = isCompleted;
    // A null price leaves the record's current collection in place, so amounts already held there
    // are kept.
    if (questPrice) record.ResourcesCollection = std::move(questPrice);
    record.TakeKey = takeKey;
}

bool WorldQuests::IsCompleted(QuestType questType) const {
    const auto* record =
        FindRecord(worldQuests, [&](const WorldQuest& q) { return q.QuestType == questType; });
    // A quest without a record counts as not completed, and asking does not create one.
    return record && record->IsCompleted;
}

}  // namespace eh
