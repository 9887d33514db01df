#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/boot/LocationZoneGraph.h"
#include "game/core/InventoryItem.h"

namespace eh {

// The zone prices that the location's authored LocationBalanceEditor components give, each run
// over its own zones in the order the location holds them.
class AuthoredZonePrices {
public:
    struct Group {
        std::string editor;  // the component's node name
        int startZone = -1;
        std::vector<std::pair<int, int>> numbered;  // (number, zone)
        std::vector<int> unreached;
    };

    AuthoredZonePrices(LocationZones& location, const LocationZoneGraph& graph);

    const std::vector<Group>& Groups() const { return groups_; }
    const std::map<int, std::vector<InventoryItem>>& Prices() const { return prices_; }
    // Zones that more than one editor prices: which price holds would depend on the order.
    const std::vector<std::string>& Faults() const { return faults_; }

private:
    std::vector<Group> groups_;
    std::map<int, std::vector<InventoryItem>> prices_;
    std::map<int, std::string> pricedBy_;
    std::vector<std::string> faults_;
};

}  // namespace eh
