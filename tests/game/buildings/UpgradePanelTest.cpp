/*
 * Plays through the upgrade panel as a player would: stand on the marker until it opens, then pay,
 * close it or get moved away. SetUp gives the hero 30 wood and loads a level 0 main building whose
 * first two levels cost 10 wood each. Tests let time pass with Run, nudge the stick and press
 * panel parts through Tap. The opening delay lies between 0.3 s and 0.45 s of standing still,
 * which is why these two durations keep coming back.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/PointerReceiver.h"
#include "game/ads/AdManager.h"
#include "game/buildings/CampFixture.h"
#include "game/contracts/ItemResource.h"
#include "game/save/PlayerInventory.h"
#include "game/ui/InventoryList.h"

namespace eh::test {
namespace {

class UpgradePanelTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        SetPrices(BuildType::MainBuild,
                  {Cost({{ResourceType::Wood, 10}}), Cost({{ResourceType::Wood, 10}}), Cost({})});
        Backpack().AddResource(ResourceType::Wood, 30);
        build = MakeBuild(BuildType::MainBuild);
        // The tutorial points at the building, so it stands visible.
        static int target;
        // No TutorialTarget exists behind this pointer. The address only has to be the same for
        // the building and the tutorial, and it must never be dereferenced.
        build->tutorialTargets = {reinterpret_cast<TutorialTarget*>(&target)};
        tutorial.complete = false;
        tutorial.current = reinterpret_cast<TutorialTarget*>(&target);
        // Prices, backpack and tutorial state are set before loading, because LoadBuild already
        // fills in the panel that some tests read without running a frame.
        build->LoadBuild();
        bar = build->StatusBarBuild;
    }
    // Presses a node found by its name, through its PointerReceiver if it has one and its Button
    // otherwise. A failed ASSERT_NE leaves only this helper, and the calling test goes on.
    void Tap(const std::string& area) {
        Node* node = scene.FindNode(area);
        ASSERT_NE(node, nullptr);
        if (auto* receiver = node->GetComponent<PointerReceiver>())
            receiver->onClick.Invoke();
        else
            node->GetComponent<Button>()->onClick.Invoke();
    }

    Build* build = nullptr;
    StatusBarBuild* bar = nullptr;
};

TEST_F(UpgradePanelTest, StandingStillForTheDelayOpensThePanel) {
    Run(0.3f);
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_LT(bar->upgradeTriggerPoint->Value, 1.0f) << "the marker charges while the hero stands";
    Run(0.15f);
    EXPECT_TRUE(bar->IsOpen());
}

TEST_F(UpgradePanelTest, OneMovingFrameRestartsTheCharge) {
    Run(0.3f);
    Stick({1.0f, 0.0f});
    Frame();
    // Releases the stick after a single frame; that one frame is enough to throw away the 0.3 s
    // already charged.
    Stick({0.0f, 0.0f});
    Run(0.3f);
    EXPECT_FALSE(bar->IsOpen()) << "0.6 s on the marker, but only 0.3 s still";
    Run(0.15f);
    EXPECT_TRUE(bar->IsOpen());
}

TEST_F(UpgradePanelTest, TwoTapsWithinASecondPayOnce) {
    Run(0.5f);
    ASSERT_TRUE(bar->IsOpen());
    Tap("BuildArea");
    EXPECT_FALSE(bar->IsOpen()) << "paying closes the panel";
    // Reopen at once: move, then stand for the delay; still inside the 1 s progress.
    Stick({1.0f, 0.0f});
    Frame();
    Stick({0.0f, 0.0f});
    Run(0.45f);
    ASSERT_TRUE(bar->IsOpen());
    // About 0.47 s after the first payment, so this tap is ignored: level and wood stay at 1 and
    // 20.
    Tap("BuildArea");
    EXPECT_EQ(build->BuildLevel, 1);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 20);
    // Brings the time since the first payment to about 1.07 s. The ignored tap left the panel
    // open, so the next one pays without reopening it.
    Run(0.6f);
    Tap("BuildArea");
    EXPECT_EQ(build->BuildLevel, 2) << "after the 1 s progress the next level can be paid";
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 10);
}

TEST_F(UpgradePanelTest, AfterClosingItReopensOnlyOnceTheStickMoved) {
    Run(0.5f);
    ASSERT_TRUE(bar->IsOpen());
    Tap("CloseButton");
    Run(1.0f);
    EXPECT_FALSE(bar->IsOpen()) << "standing on does not reopen it";
    // A moved stick is what allows the panel to open again. The delay then starts from zero, so
    // 0.3 s is still too short.
    Stick({0.0f, 1.0f});
    Frame();
    Stick({0.0f, 0.0f});
    Run(0.3f);
    EXPECT_FALSE(bar->IsOpen());
    Run(0.15f);
    EXPECT_TRUE(bar->IsOpen());
}

TEST_F(UpgradePanelTest, ATapWithoutTheFullPriceDoesNothing) {
    // Leaves 5 wood against a price of 10. The tap must neither raise the level nor take the part
    // that is there.
    Backpack().DropResource(ResourceType::Wood, 25);
    Run(0.5f);
    Tap("BuildArea");
    EXPECT_EQ(build->BuildLevel, 0);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 5);
    build->UpdateStatusBar();
    EXPECT_EQ(bar->toolTipText, "资源不足");
    EXPECT_FALSE(bar->buildButtonInteractable);
}

TEST_F(UpgradePanelTest, PanelTextsFollowTheLevel) {
    EXPECT_EQ(bar->titleText, "建造");
    EXPECT_EQ(bar->toolTipText, "点击建造");
    EXPECT_EQ(bar->levelText, "等级 0");
    Run(0.5f);
    Tap("BuildArea");
    // Title and level change within the tap itself; no frame has run in between.
    EXPECT_EQ(bar->titleText, "升级");
    EXPECT_EQ(bar->levelText, "等级 1");
    Run(1.1f);
    build->UpdateStatusBar();
    EXPECT_EQ(bar->toolTipText, "") << "at the building the tap hint goes away";
    EXPECT_FALSE(bar->toolTipShown);
}

TEST_F(UpgradePanelTest, HaveNeedLinesShowWhatTheHeroCarries) {
    ItemResource* line = bar->itemResources.front();
    EXPECT_TRUE(line->IsBusy);
    // The first number stops at the price: 30 wood are carried, but the line reads 10. Below the
    // price it shows the real amount, as with 4 further down.
    EXPECT_EQ(line->countText, "10/10");
    Backpack().DropResource(ResourceType::Wood, 26);
    build->UpdateStatusBar();
    EXPECT_EQ(line->countText, "4/10");
}

TEST_F(UpgradePanelTest, AdvertsOfClosingBuildingAndUpgrading) {
    std::vector<std::string> requests;
    AdManager::ADRequestedAction.Add(this, [&](const std::string& key) { requests.push_back(key); });
    Run(0.5f);
    Tap("CloseButton");
    Tap("BuildArea");
    EXPECT_EQ(build->BuildLevel, 0) << "a closed panel cannot be tapped";
    // LevelUp is called directly because the panel is shut. Reaching level 1 requests a different
    // advert from reaching level 2, and closing the panel requests a third, which comes first in
    // the list.
    build->LevelUp(1);
    build->LevelUp(2);
    // The handler writes to the local `requests`, so it must be removed before the test returns.
    AdManager::ADRequestedAction.Remove(this);
    EXPECT_EQ(requests, (std::vector<std::string>{"nat2", "nat", "nat1"}));
}

TEST_F(UpgradePanelTest, WhileOpenTheBackgroundBlocksTheStick) {
    Run(0.5f);
    ASSERT_TRUE(bar->IsOpen());
    Stick({1.0f, 0.0f});
    Run(1.0f);
    EXPECT_TRUE(joystick->AtRest()) << "the hero cannot be steered away from an open panel";
    EXPECT_TRUE(bar->IsOpen());
    Tap("CloseButton");
    Stick({1.0f, 0.0f});
    EXPECT_FALSE(joystick->AtRest()) << "closing frees the stick";
    // One frame with the stick pushed counts as the movement that a closed panel needs before it
    // opens again.
    Frame();
    Stick({0.0f, 0.0f});
    Run(0.45f);
    ASSERT_TRUE(bar->IsOpen());
    Tap("BuildArea");
    EXPECT_EQ(build->BuildLevel, 1);
    Stick({0.0f, 1.0f});
    EXPECT_FALSE(joystick->AtRest()) << "paying frees the stick";
}

TEST_F(UpgradePanelTest, OneOpenPanelKeepsTheOthersShut) {
    SetPrices(BuildType::Fireplace, {Cost({{ResourceType::Wood, 5}}), Cost({})});
    // Half a unit away, so the hero at the origin is within reach of both markers.
    Build* other = MakeBuild(BuildType::Fireplace, {0.5f, 0.0f, 0.0f});
    other->tutorialTargets = build->tutorialTargets;
    other->LoadBuild();
    StatusBarBuild* otherBar = other->StatusBarBuild;
    Run(0.5f);
    // Checks that exactly one panel is open without fixing which; the test sorts out the two roles
    // afterwards.
    EXPECT_NE(bar->IsOpen(), otherBar->IsOpen()) << "the hero stands on both markers; one panel opens";
    Run(2.0f);
    EXPECT_NE(bar->IsOpen(), otherBar->IsOpen()) << "and the other waits while it is open";
    StatusBarBuild* open = bar->IsOpen() ? bar : otherBar;
    StatusBarBuild* waiting = open == bar ? otherBar : bar;
    open->OnCloseClick();
    Run(0.45f);
    EXPECT_TRUE(waiting->IsOpen()) << "once it is shut the other may open";
    // The stick has not moved since the closing, so the panel just shut may not take its turn
    // again.
    EXPECT_FALSE(open->IsOpen());
}

TEST_F(UpgradePanelTest, APanelPaysOnlyTheHeroStandingAtIt) {
    Run(0.5f);
    ASSERT_TRUE(bar->IsOpen());
    hero->SetPosition({5.5f, 0.0f, 0.0f});  // taken away, by a teleport say
    // Gives the panel a few frames to notice that the hero is gone before the tap.
    Run(0.1f);
    Tap("BuildArea");
    EXPECT_EQ(build->BuildLevel, 0) << "nothing is paid from 5.5 units away";
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 30);
    EXPECT_FALSE(bar->IsOpen()) << "a panel the hero was taken from closes";
    Stick({1.0f, 0.0f});
    EXPECT_FALSE(joystick->AtRest()) << "and frees the stick";
}

TEST_F(UpgradePanelTest, AnOpenPanelShowsWhatTheHeroCarriesNow) {
    AddWired<InventoryList>(*scene.CreateNode("Backpack"), assets);  // the HUD's refresh cycle
    Backpack().DropResource(ResourceType::Wood, 27);
    Run(0.5f);
    ASSERT_TRUE(bar->IsOpen());
    ItemResource* line = bar->itemResources.front();
    EXPECT_EQ(line->countText, "3/10");
    // Goes up to 9, one below the price. UpdateStatusBar is not called here, so the line has to
    // follow the backpack through the running refresh.
    for (int carried = 4; carried <= 9; ++carried) {
        Backpack().AddResource(ResourceType::Wood, 1);
        Run(0.2f);
        EXPECT_EQ(line->countText, std::to_string(carried) + "/10");
    }
}

TEST_F(UpgradePanelTest, APanelThatGoesAwayOpenFreesTheStick) {
    Run(0.5f);
    ASSERT_TRUE(bar->IsOpen());
    // Switching the node off must close the panel and release the stick at once, as no frame runs
    // before the checks.
    bar->GetNode().SetActive(false);
    EXPECT_FALSE(bar->IsOpen());
    Stick({1.0f, 0.0f});
    EXPECT_FALSE(joystick->AtRest());
}

}  // namespace
}  // namespace eh::test
