/*
 * Finds a reward pile's record by ID, appending one marked as not rewarded when the ID is new.
 */
#include "game/save/WorldRewardResources.h"

#include "game/save/RecordList.h"

namespace eh {

WorldRewardResource& WorldRewardResources::GetInfo(int id) {
    return FindOrAddRecord(
        worldRewardResources, [&](const WorldRewardResource& r) { return r.ID == id; },
        [&] {
            return WorldRewardResource{id, false};
        });
}

}  // namespace eh
