#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

struct WorldQuest {
    static constexpr std::string_view JsonKeyField = "QuestType";
    eh::QuestType QuestType = eh::QuestType::None;
    bool IsCompleted = false;
    bool TakeKey = false;
    // Once SaveQuestData has run, the quest's own price: what is paid into it afterwards is in the
    // next save without another call.
    std::shared_ptr<BuildUpgradeResources> ResourcesCollection = std::make_shared<BuildUpgradeResources>();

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
    // Stores the quest's state and takes over its price: the record and the quest share it from
    // then on.
    void SaveQuestData(QuestType questType, bool isCompleted, bool takeKey,
                       std::shared_ptr<BuildUpgradeResources> questPrice);
    bool IsCompleted(QuestType questType) const;
};

}  // namespace eh
