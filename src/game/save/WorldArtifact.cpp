/*
 * Stores box states by index, creating records on demand, and keeps a tutorial flag beside them.
 */
#include "game/save/WorldArtifact.h"

#include "game/save/RecordList.h"

namespace eh {

PlayerArtifactBox& WorldArtifact::GetBoxArtifactData(int boxIndex) {
    return FindOrAddRecord(
        playerKeyBoxes, [&](const PlayerArtifactBox& b) { return b.BoxIndex == boxIndex; },
        [&] {
            return PlayerArtifactBox{boxIndex, true, false};
        });
}

void WorldArtifact::UpdateBoxArtifactData(int boxIndex, bool isLocked, bool canOpen) {
    auto& record = GetBoxArtifactData(boxIndex);
    record.IsLocked = isLocked;
    record.CanOpen = canOpen;
}

void WorldArtifact::ChangeStateTutorial(bool completed) {
    // The flag is set before the event is raised, so a handler reading it sees the new value. The
    // payload is inverted: completed true raises false.
    completedTutorial = completed;
    SwitchTutorialAction.Raise(!completed);
}

}  // namespace eh
