/*
 * Numbers the zones reachable from a start zone and prices each by its number. StartCalculation
 * resets the state, then Calculation walks the graph recursively; the flag in numbers marks a zone
 * as done, which also keeps cycles in the graph from looping. Zones outside locationZones have no
 * entry in numbers, so the walk neither prices nor crosses them.
 */
#include "game/config/LocationBalanceEditor.h"

#include <algorithm>
#include <cmath>

#include "game/core/DependencyContainer.h"

namespace eh::BalanceEditor {

std::vector<InventoryItem> LocationBalanceEditor::CalculationResources(
    const std::vector<BalancePreset>& presets, int k) {
    std::vector<InventoryItem> price;
    for (const BalancePreset& preset : presets) {
        // With Coefficient 1.5 and BaseValue 100, zone number 2 costs 1.5^2 x 100 = 225. Number 1
        // already carries the factor once.
        const float grown =
            std::pow(preset.Coefficient, static_cast<float>(k)) * static_cast<float>(preset.BaseValue);
        price.emplace_back(preset.ResourceType, DependencyContainer::Round(grown));
    }
    return price;
}

bool LocationBalanceEditor::Waiting(int zone) const {
    auto it = numbers.find(zone);
    return it != numbers.end() && !it->second.second;
}

void LocationBalanceEditor::Price(int zone, int number) {
    numbers[zone] = {number, true};
    prices[zone] = CalculationResources(zoneBalance.BalancePresets, number);
}

void LocationBalanceEditor::StartCalculation(const ZoneGraph& graph) {
    numbers.clear();
    prices.clear();
    for (int zone : locationZones)
        numbers[zone] = {-1, false};
    calculationIndex = 0;
    const int start = zoneBalance.InZone;
    // A start zone that is not priceable still serves as the root of the walk; the first zone
    // reached then gets number 1 instead of 2.
    if (graph.Priceable(start)) {
        Price(start, 1);
        calculationIndex = 1;
    }
    // Each pass numbers what the walk from the start zone reaches; zones it never reaches stay
    // unnumbered, so the passes end once one adds nothing.
    for (;;) {
        const int before = calculationIndex;
        Calculation(graph, start);
        if (calculationIndex == before || Unreached().empty()) break;
    }
}

// If S leads to A and B, A to C, and B to D, the numbers are S 1, A 2, B 3, D 4, C 5: siblings
// come first, then the branch of the last sibling, as the recursion unwinds.
void LocationBalanceEditor::Calculation(const ZoneGraph& graph, int fromZone) {
    const std::vector<int> next = graph.GetNextZone(fromZone);
    for (int zone : next) {
        if (!Waiting(zone)) continue;
        Price(zone, ++calculationIndex);
        // The remaining siblings are numbered before anything beyond them.
        for (int sibling : next)
            if (Waiting(sibling)) Calculation(graph, fromZone);
        Calculation(graph, zone);
    }
}

std::vector<std::pair<int, int>> LocationBalanceEditor::Numbered() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& [zone, entry] : numbers)
        if (entry.second) out.emplace_back(entry.first, zone);
    // The pairs are (number, zone), so the default pair order sorts by number.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> LocationBalanceEditor::Unreached() const {
    std::vector<int> out;
    for (const auto& [zone, entry] : numbers)
        if (!entry.second) out.push_back(zone);
    return out;
}

}  // namespace eh::BalanceEditor
