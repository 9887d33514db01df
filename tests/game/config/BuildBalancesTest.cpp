/*
 * Checks how a player property is worked out from a base value plus building curves read at stored
 * levels, and how cost tables come out of JSON. The first fixture sets up bases and straight-line
 * curves in memory, so a test only sets levels on the shared progress object and compares the
 * sums. The second begins with default parameters and loads a generated document, because loading
 * refuses data in which a building type has no cost table. Its last test skips loading to see what
 * a lookup does on empty tables.
 */
#include <gtest/gtest.h>

#include "BalanceFixture.h"
#include "engine/device/Log.h"

namespace eh::test {
namespace {

// Curves that are straight lines through the origin: contribution = slope × level.
AnimationCurve PerLevel(float slope) {
    // Keys at levels 0 and 10 fix the line: PerLevel(5) runs from 0 to 50, so level 3 gives 15.
    // The levels used in these tests go no higher than 4, well between the two keys.
    return AnimationCurve::Linear(0, 0, 10, 10 * slope);
}

class BuildBalancesTest : public BalanceFixture {
protected:
    // A reference into the fixture's parameters, so a curve replaced through it is the one the
    // getters read afterwards.
    BuildBalances& balances = parameters.BuildBalances;

    void SetUp() override {
        BalanceFixture::SetUp();
        SetBase(PlayerPropertyType::Health, 100);
        // The time flag turns the curve's contribution into a subtraction: fireplace level 3 gives
        // 10 - 3 = 7, whereas Health adds its curves to the base.
        SetBase(PlayerPropertyType::CraftingSpeed, 10, {}, /*isTime=*/true);
        // Armory adds 10 health per level, Equipment 5; the fireplace shortens crafting by 1 s a level.
        AddBuilding(BuildType::Armory).balanceProperties = {{PlayerPropertyType::Health, PerLevel(10)}};
        // The order of these calls matters: one test edits buildBalances[0] and expects the armory
        // there, another expects Armory ahead of Equipment in a search result.
        AddBuilding(BuildType::Equipment).balanceProperties = {{PlayerPropertyType::Health, PerLevel(5)}};
        AddBuilding(BuildType::Fireplace).balanceProperties = {
            {PlayerPropertyType::CraftingSpeed, PerLevel(1)}};
    }
};

// One row holds the stored levels of the three buildings, the property's value at those levels,
// and its value once the building in raised goes up by one while the other two stay put.
struct PropertyCase {
    const char* name;
    int armory, equipment, fireplace;
    PlayerPropertyType property;
    float current;
    BuildType raised;
    float next;
};

TEST_F(BuildBalancesTest, CurrentAndNextValuesSumEveryBuildingAtItsStoredLevel) {
    const PropertyCase cases[] = {
        // Health 100 raised by 20 (level 2) and 5 (level 1): 125; the next armory level uses its curve at 3.
        {"two buildings", 2, 1, 0, PlayerPropertyType::Health, 125, BuildType::Armory, 135},
        {"next of the other building", 2, 1, 0, PlayerPropertyType::Health, 125, BuildType::Equipment, 130},
        {"nothing built", 0, 0, 0, PlayerPropertyType::Health, 100, BuildType::Armory, 110},
        // A duration: base 10, curve 2 at the current level reads 8; a higher level lowers it further.
        {"duration", 0, 0, 2, PlayerPropertyType::CraftingSpeed, 8, BuildType::Fireplace, 7},
        {"raising a building without the property", 0, 0, 2, PlayerPropertyType::CraftingSpeed, 8,
         BuildType::Armory, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three levels are written for every case, zeros included, because progress still
        // holds the levels of the case before.
        progress.SetBuildLevel(BuildType::Armory, c.armory);
        progress.SetBuildLevel(BuildType::Equipment, c.equipment);
        progress.SetBuildLevel(BuildType::Fireplace, c.fireplace);
        EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(c.property), c.current);
        // The next value is again a full sum, with only the raised building read one level higher.
        // With levels 2 and 1 and Equipment raised, that is 100 + 20 + 10 = 130.
        EXPECT_FLOAT_EQ(balances.GetNextPropertyValue(c.raised, c.property), c.next);
    }
}

// No level is set here, so the armory is read at level 0, where the replaced curve starts at 7:
// 100 + 7 = 107. Skipping unbuilt buildings would give 100.
TEST_F(BuildBalancesTest, AnUnbuiltBuildingStillAddsItsCurveAtLevelZero) {
    balances.buildBalances[0].balanceProperties[0].BalanceCurve = AnimationCurve::Linear(0, 7, 10, 107);
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(PlayerPropertyType::Health), 107);
}

// Levels are stored per world. Both are written up front and only currentWorld changes between the
// reads, so the value must be looked up afresh: 100 + 3 × 10 = 130, then 100 + 1 × 10 = 110.
TEST_F(BuildBalancesTest, TheCurrentWorldsLevelsAreUsed) {
    progress.SetBuildLevel(BuildType::Armory, 3, WorldType::Basic);
    progress.SetBuildLevel(BuildType::Armory, 1, WorldType::Tutorial);
    progress.currentWorld = WorldType::Basic;
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(PlayerPropertyType::Health), 130);
    progress.currentWorld = WorldType::Tutorial;
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(PlayerPropertyType::Health), 110);
}

// The overload that takes a building adds that building's curve alone to the base: 100 + 4 × 5 =
// 120, where the sum over both buildings would be 140.
TEST_F(BuildBalancesTest, OneBuildingsValueIgnoresTheOthers) {
    progress.SetBuildLevel(BuildType::Armory, 2);
    progress.SetBuildLevel(BuildType::Equipment, 4);
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(BuildType::Equipment, PlayerPropertyType::Health), 120);
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(BuildType::MainBuild, PlayerPropertyType::Health), 100)
        << "no balance: the base value alone";
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(BuildType::Armory, PlayerPropertyType::CraftingSpeed),
                    10)
        << "no curve for the property: the base value alone";
}

// SetUp has already added an armory, so this one is a second entry of the same type. Its steep
// slope makes a mistake obvious: counting it at level 1 would give 1110 instead of 110.
TEST_F(BuildBalancesTest, BuildingsWithPropertyKeepListOrderAndCountATypeOnce) {
    AddBuilding(BuildType::Armory).balanceProperties = {{PlayerPropertyType::Health, PerLevel(1000)}};
    const auto found = balances.GetBuildsWithProperty(PlayerPropertyType::Health);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->BuildType, BuildType::Armory);
    EXPECT_EQ(found[1]->BuildType, BuildType::Equipment);
    progress.SetBuildLevel(BuildType::Armory, 1);
    EXPECT_FLOAT_EQ(balances.GetCurrencyPropertyValue(PlayerPropertyType::Health), 110)
        << "the duplicate is ignored";
}

// In a panel row NextValue is the change, not the full value that GetNextPropertyValue returns.
// Armory at level 1 shows 110 and gains 10; crafting time shows 9 and changes by -1, with IsTime
// telling the reader that the number is a duration.
TEST_F(BuildBalancesTest, BuildingPanelRowsShowWhatTheNextLevelAdds) {
    progress.SetBuildLevel(BuildType::Armory, 1);
    progress.SetBuildLevel(BuildType::Fireplace, 1);
    const auto armory = balances.GetRewardPropertiesForPanel(BuildType::Armory);
    ASSERT_EQ(armory.size(), 1u);
    EXPECT_FLOAT_EQ(armory[0].CurrencyValue, 110);
    EXPECT_FLOAT_EQ(armory[0].NextValue, 10);
    const auto fireplace = balances.GetRewardPropertiesForPanel(BuildType::Fireplace);
    ASSERT_EQ(fireplace.size(), 1u);
    EXPECT_FLOAT_EQ(fireplace[0].CurrencyValue, 9);
    EXPECT_FLOAT_EQ(fireplace[0].NextValue, -1);
    EXPECT_TRUE(fireplace[0].IsTime);
}

class CostTableTest : public ::testing::Test {
protected:
    GameParameters parameters;

    // Throws DataError when the document breaks a loading rule, such as a building type without a
    // cost table.
    void Load(const std::string& json) {
        parameters.ReadBalanceData(DataNode::Parse(json, "build_balance.json"));
    }
    // Writes a one-level, free cost table for each building type except None and MainBuild, then
    // appends the caller's entries. Each generated entry ends in a comma, so upgrades must not be
    // empty or the JSON would be malformed. Loading also wants a repair entry per MainGates level,
    // which the one-entry default meets.
    static std::string WithUpgrades(const std::string& upgrades,
                                    const std::string& repairs = R"([{"Wood": 5}])") {
        std::string all;
        for (BuildType type : AllValues<BuildType>()) {
            if (type == BuildType::None || type == BuildType::MainBuild) continue;
            all +=
                R"({"BuildType": ")" + std::string(ToString(type)) + R"(", "BuildUpgradeResources": [{}]},)";
        }
        return R"({"resourcesRewardCurve": [[1, 0.2], [5, 0.6]], "buildBalances": [], "buildUpgrades": [)" +
               all + upgrades + R"(], "itemResourcesForRepairWalls": )" + repairs + "}";
    }
};

// The vectors are compared position by position, so Rock must stay ahead of Wood as written.
// IsLastUpgrade is read as a flag and not as a resource, which leaves that step with an empty
// price.
TEST_F(CostTableTest, CostTableKeepsLevelsAndResourceOrder) {
    Load(WithUpgrades(
        R"({"BuildType": "MainBuild", "BuildUpgradeResources": [{"Wood": 40}, {"Rock": 60, "Wood": 120}, {"IsLastUpgrade": true}]})"));
    const auto& table = parameters.BuildBalances.GetBuildUpgradeResources(BuildType::MainBuild);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].inventoryItems, (std::vector<InventoryItem>{{ResourceType::Wood, 40}}));
    EXPECT_EQ(table[1].inventoryItems,
              (std::vector<InventoryItem>{{ResourceType::Rock, 60}, {ResourceType::Wood, 120}}));
    EXPECT_FALSE(table[1].IsLastUpgrade);
    EXPECT_TRUE(table[2].inventoryItems.empty());
    EXPECT_TRUE(table[2].IsLastUpgrade);
    EXPECT_EQ(parameters.BuildBalances.gameParameters, &parameters) << "loading keeps the balance wired";
}

// Levels outside the table are clamped to its ends: with two entries, 9 reads entry 1 and -1 reads
// entry 0.
TEST_F(CostTableTest, RepairTableIsIndexedByGatesLevelAndHoldsItsLastEntry) {
    Load(WithUpgrades(R"({"BuildType": "MainBuild", "BuildUpgradeResources": [{}]})",
                      R"([{"Wood": 5}, {"Wood": 8, "Rock": 2}])"));
    const BuildBalances& balances = parameters.BuildBalances;
    EXPECT_EQ(balances.GetRepairWallResources(0).inventoryItems[0].Count, 5);
    EXPECT_EQ(balances.GetRepairWallResources(1).inventoryItems.size(), 2u);
    EXPECT_EQ(balances.GetRepairWallResources(9).inventoryItems[0].Count, 8);
    EXPECT_EQ(balances.GetRepairWallResources(-1).inventoryItems[0].Count, 5);
}

// The curve has keys (1, 0.2) and (5, 0.6). Level 3 lies halfway and gives 0.4; level 8 is past
// the last key and keeps 0.6.
TEST_F(CostTableTest, AdvertisementShareFollowsTheCurve) {
    Load(WithUpgrades(R"({"BuildType": "MainBuild", "BuildUpgradeResources": [{}]})"));
    EXPECT_FLOAT_EQ(parameters.BuildBalances.GetADSRewardedResourceCount(1), 0.2f);
    EXPECT_FLOAT_EQ(parameters.BuildBalances.GetADSRewardedResourceCount(3), 0.4f);
    EXPECT_FLOAT_EQ(parameters.BuildBalances.GetADSRewardedResourceCount(8), 0.6f);
}

// The helper already writes an Armory entry, so this adds a second one and leaves MainBuild
// without any. The error has to name the absent type.
TEST_F(CostTableTest, EveryBuildingTypeNeedsACostTable) {
    try {
        Load(WithUpgrades(R"({"BuildType": "Armory", "BuildUpgradeResources": [{}]})"));
        FAIL() << "expected a data error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.Path(), "/buildUpgrades");
        EXPECT_EQ(e.Problem(), "no entry for BuildType 'MainBuild'");
    }
}

// Nothing is loaded, so no table exists for Portal. The capture is created before the call so that
// it receives the logged line.
TEST_F(CostTableTest, MissingTableAtRunTimeIsLoggedAndEmpty) {
    LogCapture log;
    EXPECT_TRUE(parameters.BuildBalances.GetBuildUpgradeResources(BuildType::Portal).empty());
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace eh::test
