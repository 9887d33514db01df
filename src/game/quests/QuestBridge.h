#pragma once

#include "game/quests/Quest.h"

namespace eh {

// The key lies across a bridge that has to be built: reaching it and taking it is the task.
class QuestBridge : public Quest {
public:
    QuestBridge() {
        QuestType = eh::QuestType::QuestBuildBridge;
        spinsKeyAtLevelStart = true;
    }

    void Load() override;
};

}  // namespace eh
