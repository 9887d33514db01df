/*
 * Runs each authored balance editor over the zones it may price and merges the results into one
 * price table. pricedBy_ remembers which editor claimed a zone, so a second claim becomes a fault
 * and not a silent overwrite.
 */
#include "game/boot/AuthoredZonePrices.h"

#include "engine/runtime/Node.h"
#include "game/world/LocationZones.h"

namespace eh {

AuthoredZonePrices::AuthoredZonePrices(LocationZones& location, const LocationZoneGraph& graph) {
    for (BalanceEditor::LocationBalanceEditor* editor :
         location.GetNode().GetComponentsInChildren<BalanceEditor::LocationBalanceEditor>(true)) {
        // The zones it prices are its own that are neither open from the start nor opened along
        // with another zone.
        std::vector<int> zones;
        for (int zone : editor->locationZones)
            if (graph.Priceable(zone)) zones.push_back(zone);
        // The filtered list has to be in place before StartCalculation, and the group below reads
        // that calculation's results.
        editor->locationZones = zones;
        editor->StartCalculation(graph);

        Group group{editor->GetNode().name, editor->zoneBalance.InZone, editor->Numbered(),
                    editor->Unreached()};
        for (const auto& [number, zone] : group.numbered) {
            // The first claim holds: if A and B both number zone 7, A's price stays and B's claim
            // is reported, though B's group still lists the zone.
            if (auto [it, fresh] = pricedBy_.emplace(zone, group.editor); !fresh) {
                faults_.push_back("zone " + std::to_string(zone) + " is priced by both " + it->second +
                                  " and " + group.editor);
                continue;
            }
            prices_[zone] = editor->prices[zone];
        }
        groups_.push_back(std::move(group));
    }
}

}  // namespace eh
