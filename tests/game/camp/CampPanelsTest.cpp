#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/InputState.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "game/boot/GameApp.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/ItemResource.h"
#include "game/contracts/RewardContainer.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/Zone.h"

namespace eh {
namespace {

// The authored camp in a headless game, the north zone paid open: the hero walks with the joystick,
// and the main building's upgrade panel opens as in play.
class CampPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        char pattern[] = "/tmp/emberhold-camp-XXXXXX";
        dir = mkdtemp(pattern);
        GameAppOptions options;
        options.dataDir = dir;
        options.seed = 3;
        app = std::make_unique<GameApp>(options);
        InputState::SetCurrent(&input);
        for (int i = 0; i < 2000 && !app->InPlay(); ++i)
            Frame();
        ASSERT_TRUE(app->InPlay());
        // The first zone paid and open, so that the tutorial raises the main building.
        Backpack().AddResource(ResourceType::Wood, 60);
        spot = app->GetScene().CreateNode("Spot");
        Teleport(FirstZone().dropTrigger->Position());
        Run(8.0f);
        ASSERT_FALSE(FirstZone().IsLocked);
        Node* mainBuild = app->GetScene().FindNode("MainBuild");
        ASSERT_NE(mainBuild, nullptr);
        panel = mainBuild->GetComponent<Build>()->StatusBarBuild;
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        InputState::SetCurrent(nullptr);
        app.reset();
        std::filesystem::remove_all(dir);
    }

    void Frame() {
        input.BeginFrame();
        app->Tick(1.0f / 60.0f);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            Frame();
    }
    Zone& FirstZone() {
        for (Zone* zone : app->GetScene().Root().GetComponentsInChildren<Zone>())
            if (zone->ZoneIndex == 1) return *zone;
        throw std::runtime_error("no zone 1");
    }
    Node& Hero() { return *app->Registry().Hero().HeroNode(); }
    PlayerInventory& Backpack() { return app->Storage().concretePlayerData->playerInventory; }
    Joystick& Stick() { return *app->Registry().CurrencyJoystick; }
    void Teleport(glm::vec3 to) {
        spot->SetPosition(to);
        PlayerControllerEvents::ChangePlayerPointAction.Raise(spot, false);
    }
    void StandOnTheMarker() {
        Teleport(panel->TriggerZoneContainer->Position());
        Run(1.0f);
    }

    std::string dir;
    std::unique_ptr<GameApp> app;
    InputState input;
    StatusBarBuild* panel = nullptr;
    Node* spot = nullptr;
};

TEST_F(CampPanelsTest, TheHeroStaysAtAnOpenPanelAndItFollowsTheBackpack) {
    StandOnTheMarker();
    ASSERT_TRUE(panel->IsOpen());
    const glm::vec3 at = Hero().Position();
    for (int i = 0; i < 120; ++i) {
        Stick().SetInput({1.0f, 0.0f}, true);
        Frame();
    }
    EXPECT_LT(glm::distance(Hero().Position(), at), 0.05f) << "the open panel's background blocks the stick";
    ASSERT_TRUE(panel->IsOpen());
    // The hero may mine the trees beside the marker meanwhile; the panel keeps up within its refresh.
    const InventoryResourceBuild price = panel->parentBuild->CurrentEntry().inventoryItems.front();
    Backpack().AddResource(price.ResourceType, 6);
    std::deque<std::string> carried;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const int have = std::min(Backpack().GetResourceCount(price.ResourceType), price.Count);
        carried.push_back(std::to_string(have) + "/" + std::to_string(price.Count));
        if (carried.size() > 12) carried.pop_front();
    }
    const std::string shown = panel->itemResources.front()->countText;
    EXPECT_NE(std::find(carried.begin(), carried.end(), shown), carried.end())
        << shown << " is not what the hero carried in the last 0.2 s";
}

TEST_F(CampPanelsTest, EscapeClosesTheOpenPanelAndFreesTheStick) {
    StandOnTheMarker();
    ASSERT_TRUE(panel->IsOpen());
    input.BeginFrame();
    input.KeyPress(Key::Escape);
    app->Tick(1.0f / 60.0f);
    input.KeyRelease(Key::Escape);
    EXPECT_FALSE(panel->IsOpen());
    const glm::vec3 at = Hero().Position();
    for (int i = 0; i < 60; ++i) {
        Stick().SetInput({1.0f, 0.0f}, true);
        Frame();
    }
    EXPECT_GT(glm::distance(Hero().Position(), at), 1.0f) << "the hero walks again";
}

// The glyph and text a reward box of the panel's view shows.
std::string ShownGlyph(const RewardContainer& box) {
    const Node* glyph = box.GetNode().Find("Icon")->Find("Glyph");
    return glyph->GetComponent<Text>()->text;
}

TEST_F(CampPanelsTest, TheMainBuildingsRewardBoxesShowWallsAndTowers) {
    const RewardContainer& walls = *panel->FirstRewardContainer;
    const RewardContainer& towers = *panel->SecondRewardContainer;
    EXPECT_TRUE(walls.GetNode().ActiveSelf());
    EXPECT_EQ(walls.icon, "icon_walls");
    EXPECT_EQ(walls.labelText.rfind("生命 <color=#", 0), 0u) << walls.labelText;
    EXPECT_EQ(walls.labelText.find("+0<"), std::string::npos) << "the walls gain with the next level";
    EXPECT_FALSE(towers.GetNode().ActiveSelf()) << "towers come with the first level";
    Run(0.1f);
    EXPECT_EQ(ShownGlyph(walls), "墙");

    panel->parentBuild->LevelUp(1);
    Run(1.0f);
    EXPECT_TRUE(towers.GetNode().ActiveSelf());
    EXPECT_EQ(towers.icon, "icon_tower");
    EXPECT_EQ(towers.labelText.rfind("攻击 <color=#", 0), 0u) << towers.labelText;
    EXPECT_EQ(ShownGlyph(towers), "塔");
}

}  // namespace
}  // namespace eh
