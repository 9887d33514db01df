/*
 * Completes the quest when the boss's idler reports its death; deaths after that change nothing.
 */
#include "game/quests/QuestBoss.h"

#include "game/enemies/EnemyIdler.h"

namespace eh {

void QuestBoss::OnQuestEnable() {
    if (bossIdler) bossIdler->EnemyDeadAction.Add(this, [this] { Completed(); });
}

void QuestBoss::OnQuestDisable() {
    if (bossIdler) bossIdler->EnemyDeadAction.Remove(this);
}

void QuestBoss::Load() {
    Quest::Load();
    if (!IsCompleted) Save();
    FinishLoad(IsCompleted);
}

void QuestBoss::Completed() {
    if (IsCompleted) return;
    // Allowed first, so that the trigger refresh below already sees a key that can be taken.
    MakeKeyTakeable();
    ChangeQuestStatus(true);
    RefreshKeyTrigger();
}

}  // namespace eh
