#pragma once

#include <vector>

#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

struct WorldQuest {
    eh::QuestType QuestType = eh::QuestType::None;
    bool IsCompleted = false;
    bool TakeKey = false;
    BuildUpgradeResources ResourcesCollection;

    template <class F>
    void Fields(F& f) {
        f("QuestType", QuestType);
        f("IsCompleted", IsCompleted);
        f("TakeKey", TakeKey);
        f("ResourcesCollection", ResourcesCollection);
    }
};

class WorldQuests {
public:
    std::vector<WorldQuest> worldQuests;

    template <class F>
    void Fields(F& f) {
        f("worldQuests", worldQuests);
    }

    WorldQuest& GetQuestData(QuestType questType);
    // Stores the quest's state and takes its price entries as they are.
    void SaveQuestData(QuestType questType, bool isCompleted, bool takeKey,
                       const std::vector<InventoryResourceBuild>& priceEntries);
    bool IsCompleted(QuestType questType) const;
};

}  // namespace eh
