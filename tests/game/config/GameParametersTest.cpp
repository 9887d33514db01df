/*
 * Checks the balance lookups: property values, mine restore times, workbench panel rows, tutorial
 * texts and the reward colour. The cases fill the fixture's parameters, set the player level or a
 * build level in its progress where the result depends on one, and then call a getter. Lookups
 * that find nothing are checked through the log as well as through the value returned.
 */
#include <gtest/gtest.h>

#include <set>

#include "BalanceFixture.h"
#include "engine/device/Log.h"
#include "engine/math/Random.h"

namespace eh::test {
namespace {

class GameParametersTest : public BalanceFixture {};

struct BaseValueCase {
    const char* name;
    float base;
    float curveAtLevel;
    float expected;
};

TEST_F(GameParametersTest, BasePropertyValueIsBaseplusCurveAtPlayerLevelAndNeverBelowATenth) {
    const BaseValueCase cases[] = {
        {"plain", 10, 2.5f, 12.5f},
        {"tiny result raised", 0.02f, 0.02f, 0.1f},
        {"negative raised", 1, -5, 0.1f},
        {"exactly a tenth kept", 0.05f, 0.05f, 0.1f},
    };
    // Level 4 is the last key of each case's curve, so the curve adds exactly curveAtLevel: 10 +
    // 2.5 gives 12.5, while 1 - 5 = -4 is raised to 0.1.
    progress.playerLevel = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parameters.baseValueProperties = {
            {PlayerPropertyType::Health, c.base, AnimationCurve::Linear(0, 0, 4, c.curveAtLevel)}};
        EXPECT_NEAR(parameters.GetBasePropertyValue(PlayerPropertyType::Health), c.expected, 1e-5f);
    }
}

TEST_F(GameParametersTest, BasePropertyValueFollowsThePlayerLevel) {
    // The curve adds one for each level above 1: level 6 gives 20 + 5 = 25 and level 50 stays at
    // 20 + 10 = 30.
    SetBase(PlayerPropertyType::Attack, 20, AnimationCurve::Linear(1, 0, 11, 10));
    progress.playerLevel = 1;
    EXPECT_FLOAT_EQ(parameters.GetBasePropertyValue(PlayerPropertyType::Attack), 20);
    progress.playerLevel = 6;
    EXPECT_FLOAT_EQ(parameters.GetBasePropertyValue(PlayerPropertyType::Attack), 25);
    progress.playerLevel = 50;  // past the last key: the end value holds
    EXPECT_FLOAT_EQ(parameters.GetBasePropertyValue(PlayerPropertyType::Attack), 30);
}

TEST_F(GameParametersTest, MissingBaseValueIsReportedAndReadsAsTheFloor) {
    // The capture has to exist before the lookup, because the lookup itself writes the line.
    LogCapture log;
    EXPECT_FLOAT_EQ(parameters.GetBasePropertyValue(PlayerPropertyType::TowerAttack), 0.1f);
    // An assert, since back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("TowerAttack"), std::string::npos);
}

TEST_F(GameParametersTest, RestoreDurationStaysInsideTheRangeAndIsExactForEqualEnds) {
    parameters.restoreMineObjects = {{ResourceType::Wood, 20, 30}, {ResourceType::Rock, 12, 12}};
    // A fixed seed makes the draws the same on each run.
    Random::Seed(7);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        const float d = parameters.GetRestoreDurationForMine(ResourceType::Wood);
        EXPECT_GE(d, 20);
        EXPECT_LE(d, 30);
        seen.insert(d);
        EXPECT_FLOAT_EQ(parameters.GetRestoreDurationForMine(ResourceType::Rock), 12);
    }
    // The set keeps distinct values only. The bound lies far below the 200 draws, so a few repeats
    // do no harm.
    EXPECT_GT(seen.size(), 50u);  // really drawn, not a constant
}

TEST_F(GameParametersTest, WorkbenchPanelRowsShowCurrentValueAndChangeOfTheNextLevel) {
    // One property counts as time and the other does not, because the curve is subtracted from the
    // first and added to the second.
    SetBase(PlayerPropertyType::CraftingSpeed, 10, {}, /*isTime=*/true);
    SetBase(PlayerPropertyType::CapacitySize, 10);
    WorkbenchBalance balance;
    balance.workbenchType = WorkbenchType::MetalMachine;
    balance.balanceProperties = {{PlayerPropertyType::CraftingSpeed, AnimationCurve::Linear(1, 1, 2, 1.5f)},
                                 {PlayerPropertyType::CapacitySize, AnimationCurve::Linear(0, 0, 4, 40)}};
    parameters.workbenchBalances = {balance};

    EXPECT_TRUE(
        parameters.GetRewardPropertiesForPanel(BuildType::Workbench_Metal, WorkbenchType::MetalMachine)
            .empty())
        << "not built yet";

    // The same call that returned no rows at the unset level must now return one row for each
    // balance property, in their authored order.
    progress.SetBuildLevel(BuildType::Workbench_Metal, 1);
    const auto rows =
        parameters.GetRewardPropertiesForPanel(BuildType::Workbench_Metal, WorkbenchType::MetalMachine);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PlayerPropertyType, PlayerPropertyType::CraftingSpeed);
    // Time falls as the curve rises: 10 - 1 = 9 at level 1 and 10 - 1.5 = 8.5 at level 2, a change
    // of -0.5.
    EXPECT_FLOAT_EQ(rows[0].CurrencyValue, 9);
    EXPECT_FLOAT_EQ(rows[0].NextValue, -0.5f);
    EXPECT_TRUE(rows[0].IsTime);
    // Capacity grows with its curve: 10 + 10 = 20 at level 1 and 10 + 20 = 30 at level 2, a change
    // of 10.
    EXPECT_FLOAT_EQ(rows[1].CurrencyValue, 20);
    EXPECT_FLOAT_EQ(rows[1].NextValue, 10);
    EXPECT_FALSE(rows[1].IsTime);
}

TEST_F(GameParametersTest, LookupsTakeTheFirstEntry) {
    parameters.tutorialStepPresets = {{TutorialStep::Fireplace, "篝火"}, {TutorialStep::Fireplace, "second"}};
    parameters.tutorialTaskPresets = {{TaskType::Build, "建造"}};
    // Both balances share a type but only the first has properties, so reading 3 below proves
    // which one was found.
    WorkbenchBalance first, second;
    first.workbenchType = second.workbenchType = WorkbenchType::BrickMachine;
    first.balanceProperties = {{PlayerPropertyType::CapacitySize, AnimationCurve::Constant(3)}};
    parameters.workbenchBalances = {first, second};

    EXPECT_EQ(parameters.GetTutorialStepContent(TutorialStep::Fireplace), "篝火");
    EXPECT_EQ(parameters.GetTutorialTaskContent(TaskType::Build), "建造");
    ASSERT_NE(parameters.GetWorkbenchBalance(WorkbenchType::BrickMachine), nullptr);
    EXPECT_FLOAT_EQ(parameters.GetWorkbenchBalance(WorkbenchType::BrickMachine)
                        ->GetPropertyValue(PlayerPropertyType::CapacitySize, 2),
                    3);
    EXPECT_EQ(parameters.GetWorkbenchBalance(WorkbenchType::BalkMachine), nullptr);
    LogCapture log;
    // A task without a preset gives an empty text and leaves a line in the log.
    EXPECT_EQ(parameters.GetTutorialTaskContent(TaskType::Collect), "");
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(GameParametersTest, RewardColourIsUpperCaseRgbaHex) {
    parameters.colorRewardStatusBar = {140 / 255.0f, 1.0f, 90 / 255.0f, 0.5f};
    // The channels are scaled to 0..255 and rounded: 140 is 8C, 90 is 5A, and 0.5 * 255 = 127.5
    // becomes 128, which is 80.
    EXPECT_EQ(parameters.GetHtmlColorRewardStatusBar(), "8CFF5A80");
    parameters.colorRewardStatusBar = {-1.0f, 2.0f, 0.0f, 1.0f};  // out-of-range channels are clamped
    EXPECT_EQ(parameters.GetHtmlColorRewardStatusBar(), "00FF00FF");
}

}  // namespace
}  // namespace eh::test
