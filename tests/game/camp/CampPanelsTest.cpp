/*
 * Plays the authored camp in a headless game and checks the panels and signs that the player sees
 * there. SetUp boots the app in a temporary folder, waits until play begins and pays the first
 * zone open, which makes the main building and its panel available. Tests then move the hero by
 * Teleport, advance fixed frames of a sixtieth of a second and read back what is shown. Layout is
 * checked in pixels, by collecting the canvas frames for a view and comparing their bounds with
 * the screen and the HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/InputState.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiView.h"
#include "game/boot/GameApp.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/ItemResource.h"
#include "game/contracts/RewardContainer.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/presentation/GameScreen.h"
#include "game/presentation/WorkbenchSignView.h"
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
        // An array and not a literal, because mkdtemp writes the unique name over the X letters.
        // Each test so gets a folder of its own.
        char pattern[] = "/tmp/emberhold-camp-XXXXXX";
        dir = mkdtemp(pattern);
        GameAppOptions options;
        options.dataDir = dir;
        // A fixed seed makes the run repeat from one time to the next.
        options.seed = 3;
        options.tutorialDone = true;  // every building shows
        app = std::make_unique<GameApp>(options);
        InputState::SetCurrent(&input);
        // About 33 s of game time at most, so a game that never reaches play fails at the
        // assertion instead of looping for ever.
        for (int i = 0; i < 2000 && !app->InPlay(); ++i)
            Frame();
        ASSERT_TRUE(app->InPlay());
        // The first zone paid and open, so that the tutorial raises the main building.
        spot = app->GetScene().CreateNode("Spot");
        // Needs the spot node made just before, since paying for the zone starts with a Teleport.
        OpenZone(1);
        Node* mainBuild = app->GetScene().FindNode("MainBuild");
        ASSERT_NE(mainBuild, nullptr);
        panel = mainBuild->GetComponent<Build>()->StatusBarBuild;
        ASSERT_NE(panel, nullptr);
    }
    // The order matters: the input is withdrawn while it still exists, and the app is gone before
    // the folder it was given is deleted.
    void TearDown() override {
        InputState::SetCurrent(nullptr);
        app.reset();
        std::filesystem::remove_all(dir);
    }

    // The input's frame begins before the tick that reads it. A key press has to fall between the
    // two calls, which this helper leaves no room for.
    void Frame() {
        input.BeginFrame();
        app->Tick(1.0f / 60.0f);
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed steps. Without it a run of one second
        // could end a hair short after 60 frames and take a 61st.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            Frame();
    }
    Zone& ZoneNumber(int index) {
        for (Zone* zone : app->GetScene().Root().GetComponentsInChildren<Zone>())
            if (zone->ZoneIndex == index) return *zone;
        // A reference cannot stand for a missing zone, so a wrong index ends the test with a
        // message.
        throw std::runtime_error("no zone " + std::to_string(index));
    }
    // Pays a zone open with what it asks and waits for it to stand.
    void OpenZone(int index) {
        Backpack().AddResource(ResourceType::Wood, 60);
        Teleport(ZoneNumber(index).dropTrigger->Position());
        // Gives the hero 8 s, or 480 frames, at the drop trigger to hand the wood over and for the
        // zone to open.
        Run(8.0f);
        ASSERT_FALSE(ZoneNumber(index).IsLocked);
    }
    Node& Hero() { return *app->Registry().Hero().HeroNode(); }
    PlayerInventory& Backpack() { return app->Storage().concretePlayerData->playerInventory; }
    Joystick& Stick() { return *app->Registry().CurrencyJoystick; }
    // The event carries a node and not a position, so one spare node is moved about and passed
    // each time.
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
    // This pointer and the next lead into the app's scene, so they are valid only until TearDown
    // resets the app.
    StatusBarBuild* panel = nullptr;
    Node* spot = nullptr;
};

TEST_F(CampPanelsTest, TheHeroStaysAtAnOpenPanelAndItFollowsTheBackpack) {
    StandOnTheMarker();
    ASSERT_TRUE(panel->IsOpen());
    const glm::vec3 at = Hero().Position();
    // Two seconds of full stick to the right. A free hero would cover far more than the 0.05 units
    // allowed below.
    for (int i = 0; i < 120; ++i) {
        Stick().SetInput({1.0f, 0.0f}, true);
        Frame();
    }
    EXPECT_LT(glm::distance(Hero().Position(), at), 0.05f) << "the open panel's background blocks the stick";
    ASSERT_TRUE(panel->IsOpen());
    // The hero may mine the trees beside the marker meanwhile; the panel keeps up within its refresh.
    const InventoryResourceBuild price = panel->parentBuild->CurrentEntry().inventoryItems.front();
    Backpack().AddResource(price.ResourceType, 6);
    // The texts the label could rightly have shown over the last 12 frames, or 0.2 s. The panel
    // refreshes at intervals, so matching any of them is enough.
    std::deque<std::string> carried;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // The label stops at the price: with 13 carried and a price of 10 it reads 10/10.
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
    // Written out instead of calling Frame, because the press must come after BeginFrame and
    // before the tick.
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

// A portrait phone's view from a camera above and beside the panel, so that the panel would stand
// under the HUD's top-left boxes.
UiView PortraitViewBeside(Scene& scene, glm::vec3 panel) {
    // The camera and its target share the same x, 3.5 units to the side of the panel, so the view
    // looks straight along z and the panel stands off its centre line.
    Node* node = scene.CreateNode("TestCamera");
    node->SetPosition(panel + glm::vec3(-3.5f, 10.0f, 6.0f));
    node->LookAt(panel + glm::vec3(-3.5f, 0.0f, 2.5f));
    auto* camera = node->AddComponent<Camera>();
    // The game's own camera must stay the main one; this one serves only to compute the view.
    camera->isMain = false;
    camera->fieldOfView = 45.0f;
    camera->fieldOfViewOnShorterSide = true;
    return UiView::FromCamera(*camera, {720.0f, 1280.0f});
}

// Boxes overlap only if they do so on both axes. The comparisons are strict, so boxes that merely
// touch do not count: 0 to 10 and 10 to 20 are apart.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

TEST_F(CampPanelsTest, TheOpenPanelStaysOnScreenAndClearOfTheHud) {
    Backpack().AddResource(ResourceType::Rock, 5);  // a second box in the backpack column
    StandOnTheMarker();
    ASSERT_TRUE(panel->IsOpen());
    Run(0.5f);  // the opening tween and the HUD's refresh
    const UiView view = PortraitViewBeside(app->GetScene(), panel->GetNode().Position());
    std::vector<UiRect> hud;
    CollectKeepClearAreas(app->GetScene(), view, hud);
    ASSERT_GE(hud.size(), 3u) << "the coins and two backpack boxes";
    const Canvas* canvas = panel->scaleContainer->GetComponent<Canvas>();
    // The frame as it would be without being moved clear of the HUD. It must hit a HUD box, or the
    // later check for no overlap would pass without proving anything. The cast is there because
    // MakeCanvasFrame takes a canvas it may change.
    CanvasFrame unfitted = MakeCanvasFrame(const_cast<Canvas&>(*canvas), view);
    const UiRect before = PixelBounds(unfitted, view);
    ASSERT_TRUE(std::any_of(hud.begin(), hud.end(), [&](const UiRect& box) { return Overlap(before, box); }))
        << "this view puts the panel where the HUD is";

    std::vector<CanvasFrame> frames;
    CollectCanvasFrames(app->GetScene(), view, frames);
    const auto frame =
        std::find_if(frames.begin(), frames.end(), [&](const CanvasFrame& f) { return f.canvas == canvas; });
    ASSERT_NE(frame, frames.end());
    const UiRect shown = PixelBounds(*frame, view);
    // Each box is tested on its own, so a panel that escapes one by sliding under another still
    // fails.
    for (const UiRect& box : hud)
        EXPECT_FALSE(Overlap(shown, box)) << "the panel is drawn under a HUD box";
    EXPECT_GE(shown.min.x, 0.0f);
    EXPECT_GE(shown.min.y, 0.0f);
    EXPECT_LE(shown.Max().x, 720.0f);
    EXPECT_LE(shown.Max().y, 1280.0f);
    // The limit is 403.2 pixels, a little under a third of the screen's height of 1280.
    EXPECT_LE(shown.size.y, 0.56f * 720.0f) << "no panel covers half the screen";
    // Frames are listed in drawing order, so whatever follows the panel is drawn over it. Screen
    // canvases such as the HUD may follow, but no canvas that stands in the world.
    const bool lastWorldCanvas =
        std::none_of(frame + 1, frames.end(), [](const CanvasFrame& f) { return !f.IsScreen(); });
    EXPECT_TRUE(lastWorldCanvas) << "the open panel is drawn over every other world panel";
}

TEST_F(CampPanelsTest, TheWorkbenchSignIsInFrameWhereTheHeroFeedsAndEmptiesIt) {
    OpenZone(4);  // the wood workbench's zone
    Node* workbench = app->GetScene().FindNode("WorkbenchWood");
    ASSERT_NE(workbench, nullptr);
    // Builds the workbench directly, without paying, and the 2 s after it let the building come up
    // before its sign is looked for.
    workbench->GetComponent<Build>()->LevelUp(1);
    Run(2.0f);
    const auto* signView = workbench->GetComponentInChildren<WorkbenchSignView>(true);
    ASSERT_NE(signView, nullptr);
    const Canvas* sign = signView->SignCanvas();
    for (const char* place : {"DropPointMachine", "OutputStack"}) {
        Node* spotNode = workbench->Find(place);
        ASSERT_NE(spotNode, nullptr) << place;
        Teleport(spotNode->Position());
        Run(3.0f);  // the game camera settles behind the hero
        const UiView view = app->Screen().CurrentView();
        // Collected afresh at each place, because the game camera has moved with the hero and the
        // old bounds no longer hold.
        std::vector<CanvasFrame> frames;
        CollectCanvasFrames(app->GetScene(), view, frames);
        const auto frame = std::find_if(frames.begin(), frames.end(),
                                        [&](const CanvasFrame& f) { return f.canvas == sign; });
        // Checked before the frame so that the two failures stay apart: a sign that is switched
        // off, and one that is on but gets no frame in this view.
        ASSERT_TRUE(sign->IsActiveAndEnabled()) << place << ": the workbench shows no sign";
        ASSERT_NE(frame, frames.end()) << place << ": the sign is hidden";
        const UiRect shown = PixelBounds(*frame, view);
        EXPECT_GE(shown.min.y, 0.0f) << place << ": the sign is cut off at the top";
        EXPECT_LE(shown.Max().y, view.size.y) << place;
        EXPECT_GE(shown.min.x, 0.0f) << place;
        EXPECT_LE(shown.Max().x, view.size.x) << place;
    }
}

// The glyph and text a reward box of the panel's view shows.
std::string ShownGlyph(const RewardContainer& box) {
    // Follows the fixed path Icon, then Glyph, so the box's view must already have built both
    // nodes.
    const Node* glyph = box.GetNode().Find("Icon")->Find("Glyph");
    return glyph->GetComponent<Text>()->text;
}

TEST_F(CampPanelsTest, TheMainBuildingsRewardBoxesShowWallsAndTowers) {
    const RewardContainer& walls = *panel->FirstRewardContainer;
    const RewardContainer& towers = *panel->SecondRewardContainer;
    EXPECT_TRUE(walls.GetNode().ActiveSelf());
    EXPECT_EQ(walls.icon, "icon_walls");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the label. The colour and the number after it are left open to changes in
    // the balance.
    EXPECT_EQ(walls.labelText.rfind("生命 <color=#", 0), 0u) << walls.labelText;
    // A gain of nothing would end in +0 right before the closing colour tag; a gain such as +50
    // does not match, because the sign is not followed by the zero.
    EXPECT_EQ(walls.labelText.find("+0<"), std::string::npos) << "the walls gain with the next level";
    EXPECT_FALSE(towers.GetNode().ActiveSelf()) << "towers come with the first level";
    // Lets a few frames pass so that the view can turn the icon's name into its glyph before the
    // glyph is read.
    Run(0.1f);
    EXPECT_EQ(ShownGlyph(walls), "墙");

    // The same box references are read again after this, so the level-up has to fill the existing
    // boxes.
    panel->parentBuild->LevelUp(1);
    Run(1.0f);
    EXPECT_TRUE(towers.GetNode().ActiveSelf());
    EXPECT_EQ(towers.icon, "icon_tower");
    EXPECT_EQ(towers.labelText.rfind("攻击 <color=#", 0), 0u) << towers.labelText;
    EXPECT_EQ(ShownGlyph(towers), "塔");
}

}  // namespace
}  // namespace eh
