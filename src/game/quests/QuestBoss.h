#pragma once

#include "game/quests/Quest.h"

namespace eh {

class EnemyIdler;

// Kill the zone's boss guard. The boss comes back after its respawn delay like any guard, but
// the quest stays completed.
class QuestBoss : public Quest {
public:
    EnemyIdler* bossIdler = nullptr;

    QuestBoss() { QuestType = eh::QuestType::QuestBoss; }

    void Load() override;
    void Completed();

protected:
    void OnQuestEnable() override;
    void OnQuestDisable() override;
};

}  // namespace eh
