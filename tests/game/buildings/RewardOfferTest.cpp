/*
 * Checks the advert offer on the upgrade panel: which missing resource it picks, how much it
 * grants, and when its button appears. Prepare sets the reward share and the price of leaving
 * level 1, then loads a main building at that level. Tests change the backpack, the saved level or
 * the configuration and call UpdateStatusBar, which works the offer out again from the current
 * values.
 */
#include <gtest/gtest.h>

#include "game/buildings/CampFixture.h"
#include "game/config/ResourcesStorage.h"
#include "game/save/PlayerInventory.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

class RewardOfferTest : public CampTest {
protected:
    // Called from each test instead of SetUp, so a test can fill the backpack before LoadBuild
    // computes the first offer.
    void Prepare(std::vector<InventoryItem> price, float share) {
        config.GameParameters().BuildBalances.resourcesRewardCurve = AnimationCurve::Constant(share);
        SetPrices(BuildType::MainBuild, {Cost({}), Cost(std::move(price)), Cost({})});
        World().WorldBuilds.UpdateBuildLevel(BuildType::MainBuild, 1);
        build = MakeBuild(BuildType::MainBuild);
        build->LoadBuild();
        bar = build->StatusBarBuild;
    }
    Build* build = nullptr;
    StatusBarBuild* bar = nullptr;
};

TEST_F(RewardOfferTest, TheLargestShortfallWinsAndTheEarlierOnTies) {
    Backpack().AddResource(ResourceType::Wood, 4);
    Backpack().AddResource(ResourceType::Rock, 14);
    Prepare({{ResourceType::Wood, 10}, {ResourceType::Rock, 20}}, 0.5f);
    EXPECT_EQ(bar->needResource, ResourceType::Wood) << "6 short of each: the first stays";
    EXPECT_EQ(bar->needResourcesCount, 6);
    // The share applies to the full price, not to the shortfall: half of 10 is 5, while half of
    // the missing 6 would be 3.
    EXPECT_EQ(bar->rewardResourceCount, 5) << "Round(0.5 x 10)";
    EXPECT_EQ(bar->adResourceText, "x5");

    // Wood is now 7 of 10, short by 3, while rock is still short by 6, so the offer switches.
    Backpack().AddResource(ResourceType::Wood, 3);
    build->UpdateStatusBar();
    EXPECT_EQ(bar->needResource, ResourceType::Rock);
    EXPECT_EQ(bar->rewardResourceCount, 10) << "Round(0.5 x 20)";
}

TEST_F(RewardOfferTest, RewardIsTheShareOfTheFullNeedRoundedToFives) {
    struct Case {
        int need;
        float share;
        int reward;
    };
    // 40 x 0.3 = 12 goes down to 10. The two midpoints, 50 x 0.25 = 12.5 and 30 x 0.25 = 7.5, both
    // end at 10, so halves are not simply rounded up; that would turn 12.5 into 15.
    const Case cases[] = {
        {40, 0.3f, 10}, {40, 0.375f, 15}, {50, 0.25f, 10}, {30, 0.25f, 10}, {100, 0.4f, 40}};
    Prepare({{ResourceType::Wood, 1}}, 0.0f);
    for (const Case& c : cases) {
        config.GameParameters().BuildBalances.resourcesRewardCurve = AnimationCurve::Constant(c.share);
        config.GameParameters().BuildBalances.buildUpgrades.front().BuildUpgradeResources = {
            Cost({}), Cost({{ResourceType::Wood, c.need}}), Cost({})};
        build->UpdateStatusBar();
        EXPECT_EQ(bar->rewardResourceCount, c.reward) << c.need << " x " << c.share;
    }
}

TEST_F(RewardOfferTest, NothingIsOfferedAtLevelZeroOrWhenNothingIsObtainable) {
    Prepare({{ResourceType::Wood, 10}}, 0.5f);
    EXPECT_TRUE(bar->adButtonShown);
    World().WorldBuilds.UpdateBuildLevel(BuildType::MainBuild, 0);
    // The price moves to entry 0, so wood is still missing at level 0 and only the level can
    // explain the hidden button.
    config.GameParameters().BuildBalances.buildUpgrades.front().BuildUpgradeResources = {
        Cost({{ResourceType::Wood, 10}}), Cost({})};
    build->UpdateStatusBar();
    EXPECT_EQ(build->BuildLevel, 0);
    EXPECT_FALSE(bar->adButtonShown);

    // Rock only comes from Stone zones; none is open.
    ResourcesStorage resources;
    resources.Resources.resources = {
        Resource{ResourceType::Rock, "rock", "", {1, 1, 1, 1}, {ZoneVariant::Stone}}};
    bar->resourcesStorageSO = &resources;
    // Back at level 1, the level no longer hides the offer. Ten rock are missing, but with no zone
    // to get them from, no resource is chosen.
    World().WorldBuilds.UpdateBuildLevel(BuildType::MainBuild, 1);
    config.GameParameters().BuildBalances.buildUpgrades.front().BuildUpgradeResources = {
        Cost({}), Cost({{ResourceType::Rock, 10}}), Cost({})};
    build->UpdateStatusBar();
    EXPECT_EQ(bar->needResource, ResourceType::None);
    EXPECT_FALSE(bar->adButtonShown);
}

TEST_F(RewardOfferTest, WatchingTheVideoGrantsTheRewardAndHidesTheButtonForThreeSeconds) {
    Prepare({{ResourceType::Wood, 20}}, 0.5f);
    ASSERT_TRUE(bar->adButtonShown);
    bar->OnRewardClick();
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 10);
    EXPECT_FALSE(bar->adButtonShown);
    // Brings the shortage back to the full 20 wood, so the button stays away because of the delay
    // and not for lack of need.
    Backpack().DropResource(ResourceType::Wood, 10);
    Run(1.0f);
    build->UpdateStatusBar();
    EXPECT_FALSE(bar->adButtonShown) << "within 3 s of hiding the offer stays away";
    // Makes 3.5 s in total since the button was hidden, just past the limit.
    Run(2.5f);
    build->UpdateStatusBar();
    EXPECT_TRUE(bar->adButtonShown);
}

}  // namespace
}  // namespace eh::test
