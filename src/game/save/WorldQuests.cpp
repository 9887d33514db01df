#include "game/save/WorldQuests.h"

#include "game/save/RecordList.h"

namespace eh {

WorldQuest& WorldQuests::GetQuestData(QuestType questType) {
    return FindOrAddRecord(
        worldQuests, [&](const WorldQuest& q) { return q.QuestType == questType; },
        [&] { return WorldQuest{questType}; });
}

void WorldQuests::SaveQuestData(QuestType questType, bool isCompleted, bool takeKey,
                                const std::vector<InventoryResourceBuild>& priceEntries) {
    auto& record = GetQuestData(questType);
    record.IsCompleted = isCompleted;
    record.ResourcesCollection.inventoryItems = priceEntries;
    record.TakeKey = takeKey;
}

bool WorldQuests::IsCompleted(QuestType questType) const {
    const auto* record =
        FindRecord(worldQuests, [&](const WorldQuest& q) { return q.QuestType == questType; });
    return record && record->IsCompleted;
}

}  // namespace eh
