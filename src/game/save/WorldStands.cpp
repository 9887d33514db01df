/*
 * Keeps stand records by index, created on demand, and replaces a stand's completion and price on
 * update.
 */
#include "game/save/WorldStands.h"

#include "game/save/RecordList.h"

namespace eh {

WorldStand& WorldStands::GetStandData(int index) {
    return FindOrAddRecord(
        worldStands, [&](const WorldStand& s) { return s.StandIndex == index; },
        [&] { return WorldStand{index}; });
}

void WorldStands::UpdateData(int standIndex, bool isCompleted,
                             const std::vector<InventoryResourceBuild>& priceEntries) {
    auto& record = GetStandData(standIndex);
    record.IsCompleted = isCompleted;
    auto& copies = record.Resources.inventoryItems;
    // Old entries are dropped first, so the stored list matches priceEntries exactly. The argument
    // must therefore not be this record's own list, which would be emptied before copying.
    copies.clear();
    copies.reserve(priceEntries.size());
    for (const auto& entry : priceEntries) {
        InventoryResourceBuild copy(entry.ResourceType, entry.Count);
        copy.CollectedCount = entry.CollectedCount;
        copies.push_back(copy);
    }
}

}  // namespace eh
