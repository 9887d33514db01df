#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/InventoryItem.h"
#include "game/core/ResourceEnums.h"

namespace eh::BalanceEditor {

struct BalancePreset {
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    float Coefficient = 1.0f;  // growth factor per zone number
    int BaseValue = 0;
};

struct ZoneBalance {
    int InZone = -1;  // the start zone
    std::vector<BalancePreset> BalancePresets;
};

// The location's zones as the editor walks them: every zone by its index, the zones that follow one
// (in the location's order), and whether a zone is priced at all.
class ZoneGraph {
public:
    virtual ~ZoneGraph() = default;
    virtual std::vector<int> Zones() const = 0;
    virtual std::vector<int> GetNextZone(int zone) const = 0;
    // Neither unlocked by default nor opened as part of another zone's group.
    virtual bool Priceable(int zone) const = 0;
};

// The designers' tool that prices a location's zones: from the start zone it numbers the zones in
// the order they are reached through the zone graph, and gives zone number k the price
// Round(Coefficient^k x BaseValue) of every preset. Authored in a world as a component under the
// location, one for each group of zones priced alike; nothing in play uses it.
class LocationBalanceEditor : public Component {
public:
    ZoneBalance zoneBalance;
    std::vector<int> locationZones;               // the zones to price, by ZoneIndex
    std::map<int, std::pair<int, bool>> numbers;  // zone -> (number, numbered)
    std::map<int, std::vector<InventoryItem>> prices;
    int calculationIndex = 0;

    static std::vector<InventoryItem> CalculationResources(const std::vector<BalancePreset>& presets, int k);

    // Numbers and prices every zone reachable from the start zone; the zones it cannot reach keep
    // the number -1.
    void StartCalculation(const ZoneGraph& graph);
    // The priced zones in the order of their numbers.
    std::vector<std::pair<int, int>> Numbered() const;
    std::vector<int> Unreached() const;

private:
    void Calculation(const ZoneGraph& graph, int fromZone);
    bool Waiting(int zone) const;
    void Price(int zone, int number);
};

}  // namespace eh::BalanceEditor
