#include "game/quests/QuestBridge.h"

#include "game/resources/PickUpResource.h"

namespace eh {

void QuestBridge::Load() {
    Quest::Load();
    if (!IsCompleted) PlayAnimationKey();
    // The key is takeable as the scene placed it: getting there is the task.
    FinishLoad(pickUpResource && pickUpResource->canPickUp);
}

}  // namespace eh
