/*
 * Keeps lock states and payments per zone index, with records created locked on first access.
 */
#include "game/save/WorldZones.h"

#include "game/save/RecordList.h"

namespace eh {

PlayerZone& WorldZones::GetZoneData(int zoneIndex) {
    return FindOrAddRecord(
        playerZones, [&](const PlayerZone& z) { return z.ZoneIndex == zoneIndex; },
        [&] {
            return PlayerZone{zoneIndex, true, {}};
        });
}

void WorldZones::ChangeZoneData(int index, bool isLocked, const BuildUpgradeResources& price) {
    auto& record = GetZoneData(index);
    record.Locked = isLocked;
    // Counts are overwritten with the price's own totals, so saving the same price twice does not
    // double them.
    for (const auto& entry : price.inventoryItems)
        FindOrAddCollected(record.CollectedResources, entry.ResourceType).CollectedCount =
            entry.CollectedCount;
}

std::vector<const PlayerZone*> WorldZones::GetUnLockedZones() const {
    std::vector<const PlayerZone*> unlocked;
    // The pointers lead into playerZones, so adding a zone record can invalidate them.
    for (const auto& zone : playerZones)
        if (!zone.Locked) unlocked.push_back(&zone);
    return unlocked;
}

void WorldZones::UnLockedAllZones() {
    // Reaches existing records only; a zone first requested later still starts locked.
    for (auto& zone : playerZones)
        zone.Locked = false;
}

void WorldZones::Clear() {
    for (auto& zone : playerZones) {
        zone.Locked = true;
        for (auto& paid : zone.CollectedResources)
            paid.CollectedCount = 0;
    }
}

}  // namespace eh
