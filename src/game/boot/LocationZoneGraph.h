#pragma once

#include <map>
#include <vector>

#include "game/config/LocationBalanceEditor.h"

namespace eh {

class LocationZones;
class Zone;

// A location's zones by their ZoneIndex, as the zone price editor walks them.
class LocationZoneGraph : public BalanceEditor::ZoneGraph {
public:
    explicit LocationZoneGraph(LocationZones& location);

    std::vector<int> Zones() const override;
    std::vector<int> GetNextZone(int index) const override;
    bool Priceable(int index) const override;
    Zone* At(int index) const;

private:
    LocationZones& location_;
    std::map<int, Zone*> byIndex_;
};

}  // namespace eh
