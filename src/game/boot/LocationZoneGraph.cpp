/*
 * Answers questions about a location's zones by index instead of by pointer. The constructor fills
 * the index map once and also writes PreviusZone into the zones themselves, so building a graph
 * changes the location. The location is held by reference and must outlive the graph.
 */
#include "game/boot/LocationZoneGraph.h"

#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

LocationZoneGraph::LocationZoneGraph(LocationZones& location) : location_(location) {
    for (Zone* zone : location.zones)
        byIndex_[zone->ZoneIndex] = zone;
    // Each zone finds the zone it is paid from as it is placed; outside play nothing placed them.
    for (int pass = 0; pass < 2; ++pass)
        for (Zone* zone : location.zones)
            zone->PreviusZone = location.GetPreviusZone(zone);
}

std::vector<int> LocationZoneGraph::Zones() const {
    std::vector<int> out;
    for (const Zone* zone : location_.zones)
        out.push_back(zone->ZoneIndex);
    return out;
}

// An unknown index gives an empty list, the same as a zone with nothing after it.
std::vector<int> LocationZoneGraph::GetNextZone(int index) const {
    std::vector<int> out;
    if (Zone* zone = At(index))
        for (const Zone* next : location_.GetNextZone(zone))
            out.push_back(next->ZoneIndex);
    return out;
}

bool LocationZoneGraph::Priceable(int index) const {
    const Zone* zone = At(index);
    return zone && !zone->DefaultUnlocked && !location_.InMultiLock(zone);
}

// Null for an index no zone had when the graph was built.
Zone* LocationZoneGraph::At(int index) const {
    auto it = byIndex_.find(index);
    return it == byIndex_.end() ? nullptr : it->second;
}

}  // namespace eh
