/*
 * Checks how the balance editor numbers zones and turns the numbers into prices, on graphs of four
 * or five zones. TableGraph answers the editor's questions from a map, so no world is loaded.
 * StartCalculation walks the graph from the start zone and fills both the numbers and the prices,
 * a zone's number being the exponent of its price. CalculationResources is static and is also
 * checked without a graph.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "game/config/LocationBalanceEditor.h"

namespace eh::test {
namespace {

using BalanceEditor::BalancePreset;
using BalanceEditor::LocationBalanceEditor;

// A zone graph written as a table: zone -> the zones that follow it.
class TableGraph : public BalanceEditor::ZoneGraph {
public:
    TableGraph(std::map<int, std::vector<int>> next, std::set<int> unpriced = {})
        : next_(std::move(next)), unpriced_(std::move(unpriced)) {}
    // A zone that only follows others has no row of its own, so followers are collected too: {0:
    // 1, 2; 1: 3} gives 0, 1, 2, 3. The set drops duplicates and sorts.
    std::vector<int> Zones() const override {
        std::set<int> all;
        for (const auto& [zone, following] : next_) {
            all.insert(zone);
            all.insert(following.begin(), following.end());
        }
        return {all.begin(), all.end()};
    }
    std::vector<int> GetNextZone(int zone) const override {
        auto it = next_.find(zone);
        return it == next_.end() ? std::vector<int>{} : it->second;
    }
    bool Priceable(int zone) const override { return !unpriced_.count(zone); }

private:
    std::map<int, std::vector<int>> next_;
    std::set<int> unpriced_;
};

// Only priceable zones go into locationZones, so an unpriced zone is missing from the result,
// whereas a listed zone that the walk does not reach shows up with -1.
std::map<int, int> NumbersOf(const TableGraph& graph, int start) {
    LocationBalanceEditor editor;
    editor.zoneBalance.InZone = start;
    editor.zoneBalance.BalancePresets = {{ResourceType::Wood, 1.2f, 100}};
    for (int zone : graph.Zones())
        if (graph.Priceable(zone)) editor.locationZones.push_back(zone);
    editor.StartCalculation(graph);
    std::map<int, int> numbers;
    for (const auto& [zone, entry] : editor.numbers)
        numbers[zone] = entry.first;
    return numbers;
}

// The walk is breadth first: in the first case B gets 3 and C gets 4, where a depth-first walk
// would swap them. An unpriced start is still walked through, but any other unpriced zone ends its
// branch, which is why zone 3 keeps -1 in the third case.
TEST(LocationBalanceEditor, NumbersSiblingsBeforeWhatLiesBeyondThem) {
    struct Case {
        const char* name;
        std::map<int, std::vector<int>> next;
        std::set<int> unpriced;
        int start;
        std::map<int, int> numbers;
    };
    // Zones: S = 0, A = 1, B = 2, C = 3, D = 4.
    const std::vector<Case> cases = {
        {"a branch: A and B follow S, C follows A",
         {{0, {1, 2}}, {1, {3}}},
         {},
         0,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
        {"a start unlocked by default is not numbered",
         {{0, {1, 2}}, {1, {3}}},
         {0},
         0,
         {{1, 1}, {2, 2}, {3, 3}}},
        {"a zone of a group is skipped, what follows it is not reached",
         {{0, {1, 2}}, {1, {3}}},
         {1},
         0,
         {{0, 1}, {2, 2}, {3, -1}}},
        {"deeper branches", {{0, {1, 2}}, {1, {3, 4}}}, {}, 0, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {"a zone cut off keeps -1", {{0, {1}}, {2, {3}}}, {}, 0, {{0, 1}, {1, 2}, {2, -1}, {3, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumbersOf(TableGraph(c.next, c.unpriced), c.start), c.numbers);
    }
}

TEST(LocationBalanceEditor, PricesGrowGeometricallyRoundedToFive) {
    const std::vector<BalancePreset> presets = {{ResourceType::Wood, 1.2f, 100},
                                                {ResourceType::Rock, 2.0f, 10}};
    // The count is the base times the factor to the power k, rounded to a multiple of 5: 100 x
    // 1.2^2 = 144 gives 145, 1.2^3 gives 172.8 and so 175, 1.2^4 gives 207.36 and so 205.
    const std::vector<std::pair<int, int>> wood = {{1, 120}, {2, 145}, {3, 175}, {4, 205}};
    for (const auto& [k, expected] : wood) {
        const auto price = LocationBalanceEditor::CalculationResources(presets, k);
        ASSERT_EQ(price.size(), 2u);
        EXPECT_EQ(price[0].ResourceType, ResourceType::Wood);
        EXPECT_EQ(price[0].Count, expected) << "k = " << k;
        EXPECT_EQ(price[1].ResourceType, ResourceType::Rock);
    }
    // 12.5 lies halfway between two multiples of 5: it goes to the even one, 10.
    EXPECT_EQ(LocationBalanceEditor::CalculationResources(presets, 3)[1].Count, 80);
    // 1.25 and 12.5 are exact in binary floating point, so this is a true tie and not a value
    // slightly to one side.
    EXPECT_EQ(LocationBalanceEditor::CalculationResources({{ResourceType::Wood, 1.25f, 10}}, 1)[0].Count, 10);
}

TEST(LocationBalanceEditor, PricesTheNumberedZones) {
    LocationBalanceEditor editor;
    // Zone 0 is the start but not priceable, so counting begins at zone 1 with k = 1, and zone 0
    // must get no entry in prices.
    const TableGraph graph({{0, {1, 2}}, {1, {3}}}, {0});
    editor.zoneBalance = {0, {{ResourceType::Wood, 1.2f, 100}}};
    editor.locationZones = {1, 2, 3};
    editor.StartCalculation(graph);
    EXPECT_EQ(editor.prices.at(1)[0].Count, 120);
    EXPECT_EQ(editor.prices.at(2)[0].Count, 145);
    EXPECT_EQ(editor.prices.at(3)[0].Count, 175);
    EXPECT_FALSE(editor.prices.count(0));
}

}  // namespace
}  // namespace eh::test
