/*
 * Sends show requests to UIController and checks which panels end up visible, in what order they
 * are called, and how the attack popup gate changes over time. Fake panels enter the controller's
 * list when they are built and leave it when destroyed. Requests arrive as static events, alone or
 * along, and each panel writes its Show and Hide into one shared log. The gate is read straight
 * from the key-value store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/core/AssetWiring.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/IInterfacePanel.h"
#include "game/ui/UIController.h"

namespace eh::test {
namespace {

// A panel that remembers whether it is shown and writes every call into a shared log.
class FakePanel : public IInterfacePanel {
public:
    FakePanel(eh::UIPanelType type, std::vector<std::string>& log) : type_(type), log_(log) { Init(); }
    eh::UIPanelType UIPanelType() const override { return type_; }
    void Show() override {
        shown = true;
        log_.push_back(std::string("show ") + std::string(ToString(type_)));
    }
    void Hide() override {
        shown = false;
        log_.push_back(std::string("hide ") + std::string(ToString(type_)));
    }
    bool shown = false;

private:
    eh::UIPanelType type_;
    std::vector<std::string>& log_;
};

class UIControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The order matters: it becomes the controller's list order, which both the log and
        // Shown() follow.
        for (UIPanelType type :
             {UIPanelType::Main, UIPanelType::Store, UIPanelType::Game, UIPanelType::PU_RateUs})
            panels.push_back(std::make_unique<FakePanel>(type, log));
        // Set before the node is switched on, because the starting controller writes the gate key
        // into this store.
        storage.store = &store;
        Node* node = scene.CreateNode("UIController");
        // Asleep while the controller is wired; switching the node on afterwards starts it.
        node->SetActive(false);
        controller = AddWired<UIController>(*node, assets);
        node->SetActive(true);
    }
    // Finds the first panel of the type among the fixture's own, so a second one built inside a
    // test is not returned.
    FakePanel& Panel(UIPanelType type) {
        for (auto& panel : panels)
            if (panel->UIPanelType() == type) return *panel;
        throw std::logic_error("no such panel");
    }
    std::vector<UIPanelType> Shown() const {
        std::vector<UIPanelType> shown;
        for (const auto& panel : panels)
            if (panel->shown) shown.push_back(panel->UIPanelType());
        return shown;
    }

    // Declared before `panels`, which hold references to it and must be destroyed first.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<FakePanel>> panels;
    MemoryKeyValueStore store;
    PlayerStorage storage;
    SharedAssets assets{.playerStorage = &storage};
    Scene scene;
    UIController* controller = nullptr;
};

struct SwitchCase {
    const char* name;
    UIPanelType visibleBefore;
    bool alone;
    UIPanelType requested;
    // Listed in the order the panels were made, since Shown() collects them that way.
    std::vector<UIPanelType> visibleAfter;
};

TEST_F(UIControllerTest, RequestsShowAloneOrAlong) {
    const SwitchCase cases[] = {
        {"alone Store over the lobby", UIPanelType::Main, true, UIPanelType::Store, {UIPanelType::Store}},
        {"along rating over the game",
         UIPanelType::Game,
         false,
         UIPanelType::PU_RateUs,
         {UIPanelType::Game, UIPanelType::PU_RateUs}},
        {"alone None hides all", UIPanelType::Game, true, UIPanelType::None, {}},
        {"alone without a panel hides all", UIPanelType::Main, true, UIPanelType::GDPR, {}},
        {"along without a panel changes nothing",
         UIPanelType::Main,
         false,
         UIPanelType::GDPR,
         {UIPanelType::Main}},
        {"alone the visible one keeps it", UIPanelType::Game, true, UIPanelType::Game, {UIPanelType::Game}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An alone request also serves as the reset between cases, leaving exactly one panel
        // visible. GDPR has no panel here: alone it still hides the rest, along it does nothing.
        UIController::ShowUIPanelAloneAction.Raise(c.visibleBefore);
        ASSERT_EQ(Shown(), std::vector<UIPanelType>{c.visibleBefore});
        if (c.alone)
            UIController::ShowUIPanelAloneAction.Raise(c.requested);
        else
            UIController::ShowUIPanelAlongAction.Raise(c.requested);
        EXPECT_EQ(Shown(), c.visibleAfter);
    }
}

TEST_F(UIControllerTest, AloneShowsFirstThenHidesTheOthersInListOrder) {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    // The log is compared from its start, so starting the controller must not have called any
    // panel. Hide also reaches panels that were not shown.
    EXPECT_EQ(log, (std::vector<std::string>{"show Store", "hide Main", "hide Game", "hide PU_RateUs"}));
}

TEST_F(UIControllerTest, OnlyTheFirstPanelOfATypeIsShown) {
    // Joins the list after the fixture's own Store panel, so it is the later of the two.
    FakePanel second(UIPanelType::Store, log);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Store);
    EXPECT_TRUE(Panel(UIPanelType::Store).shown);
    EXPECT_FALSE(second.shown) << "the second panel of the type is neither shown nor hidden";
    EXPECT_EQ(std::count(log.begin(), log.end(), "show Store"), 1);
}

TEST_F(UIControllerTest, ADisabledSwitcherIgnoresRequestsAndAGonePanelLeavesTheList) {
    controller->GetNode().SetActive(false);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Main);
    EXPECT_TRUE(Shown().empty());
    // The list is static, so its size is compared before and after instead of with a fixed number.
    const std::size_t before = UIController::InterfacePanels().size();
    // Destroys the PU_RateUs panel, which leaves the list although the switcher is off.
    panels.pop_back();
    EXPECT_EQ(UIController::InterfacePanels().size(), before - 1);
}

TEST_F(UIControllerTest, AttackPopupGateOpensAfterTenSeconds) {
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.GetInt(UIController::AttackPopupGateKey, -1), 0) << "written when the switcher starts";
    // 540 ticks make 9 s, and the gate is still closed. The next 63 bring it to 603 ticks, or
    // 10.05 s, just past the ten seconds even with some rounding in the sum.
    for (int i = 0; i < 9 * 60; ++i)
        scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(store.GetInt(UIController::AttackPopupGateKey, -1), 0);
    for (int i = 0; i < 61 + 2; ++i)
        scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(store.GetInt(UIController::AttackPopupGateKey, -1), 1);
    controller->GetNode().SetActive(false);
    controller->GetNode().SetActive(true);
    EXPECT_EQ(store.GetInt(UIController::AttackPopupGateKey, -1), 0)
        << "a restarted switcher closes the gate";
}

}  // namespace
}  // namespace eh::test
