#pragma once

#include <string_view>
#include <vector>

#include "game/core/BuildUpgradeResources.h"
#include "game/save/CollectedResource.h"

namespace eh {

struct PlayerZone {
    static constexpr std::string_view JsonKeyField = "ZoneIndex";
    int ZoneIndex = 0;
    bool Locked = true;
    std::vector<CollectedResource> CollectedResources;  // amounts paid into the zone's price

    template <class F>
    void Fields(F& f) {
        f("ZoneIndex", ZoneIndex);
        f("Locked", Locked);
        f("CollectedResources", CollectedResources);
    }
};

// Unlocks of one world's zones and what has been paid into each.
class WorldZones {
public:
    std::vector<PlayerZone> playerZones;

    template <class F>
    void Fields(F& f) {
        f("playerZones", playerZones);
    }

    // Appends a locked record when the index has none.
    PlayerZone& GetZoneData(int zoneIndex);
    // Stores the lock state and the collected count of every entry of the price; entries for
    // resources the price no longer names are kept as they are.
    void ChangeZoneData(int index, bool isLocked, const BuildUpgradeResources& price);
    template <class Z>
    void ChangeZoneData(int index, const Z& zone) {
        ChangeZoneData(index, zone.IsLocked, zone.BuildUpgradeResources);
    }

    std::vector<PlayerZone>& Zones() { return playerZones; }
    std::vector<const PlayerZone*> GetUnLockedZones() const;
    void UnLockedAllZones();
    // Locks every record and zeroes its payments; the records stay.
    void Clear();
};

}  // namespace eh
