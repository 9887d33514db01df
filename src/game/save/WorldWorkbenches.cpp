/*
 * Saves two counts per workbench type, the loaded raw amount and the crafted amount. Updates find
 * or append the record, and the getters share the const Find, so reading leaves the list
 * unchanged.
 */
#include "game/save/WorldWorkbenches.h"

#include "game/save/RecordList.h"

namespace eh {

const PlayerWorkbench* WorldWorkbenches::Find(WorkbenchType workbenchType) const {
    return FindRecord(playerWorkbenches,
                      [&](const PlayerWorkbench& w) { return w.WorkbenchType == workbenchType; });
}

void WorldWorkbenches::UpdateWorkbenchData(WorkbenchType workbenchType, int collectedCount,
                                           int craftedCount) {
    auto& record = FindOrAddRecord(
        playerWorkbenches, [&](const PlayerWorkbench& w) { return w.WorkbenchType == workbenchType; },
        [&] {
            return PlayerWorkbench{workbenchType, 0, 0};
        });
    // Both counts are totals that overwrite the old ones, so a caller changing one must still pass
    // the current value of the other.
    record.CollectedCount = collectedCount;
    record.CraftedCount = craftedCount;
}

int WorldWorkbenches::GetCollectedResourceForWorkbench(WorkbenchType workbenchType) const {
    const auto* record = Find(workbenchType);
    // A workbench that was never saved reads as empty.
    return record ? record->CollectedCount : 0;
}

int WorldWorkbenches::GetCraftedResourceForWorkbench(WorkbenchType workbenchType) const {
    const auto* record = Find(workbenchType);
    return record ? record->CraftedCount : 0;
}

}  // namespace eh
