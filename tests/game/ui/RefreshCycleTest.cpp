/*
 * Tests the cycle in which InventoryList calls its refresh listeners one at a time, 0.1 seconds
 * apart, and starts over after the last. The helper components register themselves when enabled
 * and note their calls with the game time in a shared CallLog. Before its turn a listener is
 * judged by what it is: a building by whether the hero stands at it, a chest by whether its node
 * is active, a tutorial target by whether it is the current one, and a plain one is always called.
 * Tests add listeners, call StartList() and tick the scene by fixed steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/IRefreshListener.h"
#include "game/save/PlayerStorage.h"
#include "game/support/TestServices.h"
#include "game/ui/InventoryList.h"
#include "support/SceneTicks.h"

namespace eh::test {
namespace {

// One frame at 60 per second; the 0.1 second wait is therefore about six frames, and the checks on
// times allow one frame more.
constexpr float kStep = 1.0f / 60.0f;

// Every call of a listener, by name, with the game time it came at.
struct CallLog {
    std::vector<std::string> order;
    std::map<std::string, std::vector<float>> times;
    void Called(const std::string& name) {
        order.push_back(name);
        times[name].push_back(Time::time);
    }
    int Count(const std::string& name) const {
        // Looks the name up with find, so asking about a listener that was not called gives 0 and
        // adds no entry to the map.
        auto found = times.find(name);
        return found == times.end() ? 0 : static_cast<int>(found->second.size());
    }
};

// A listener that is neither a building, a chest nor a tutorial target.
class PlainListener : public Component {
public:
    // Set by the fixture after the component is added. The callback reads it through the captured
    // component when called, not when registered, so it only has to be set before the cycle runs.
    CallLog* log = nullptr;
    void OnEnable() override {
        InventoryListEvents::AddRefreshListener(*this, [this] { log->Called(GetNode().name); });
    }
    void OnDisable() override { InventoryListEvents::RemoveRefreshListener(*this); }
};

// A chest or a tutorial target, as such a listener describes itself to the cycle.
class DescribedListener : public PlainListener, public IRefreshListener {
public:
    bool chest = false;
    const TutorialTarget* target = nullptr;
    bool IsChestListener() const override { return chest; }
    const TutorialTarget* TutorialListenerTarget() const override { return target; }
};

// A building that only counts its refreshes.
class CountingBuild : public Build {
public:
    CallLog* log = nullptr;
    // The cycle refreshes a building through this override, so a call in the log stands for one
    // status bar update.
    void UpdateStatusBar() override { log->Called(GetNode().name); }
};

class RefreshCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Game time is global and goes into the log, so it starts again from zero here.
        Time::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.SetTutorial(&tutorial);
    }
    void TearDown() override { registry.Forget(&tutorial); }

    // Kept out of SetUp so that a test chooses whether its listeners exist before the cycle starts
    // or join it later.
    void StartList() { list = AddWired<InventoryList>(*scene.CreateNode("Backpack"), assets); }
    PlainListener* Plain(const std::string& name) {
        auto* listener = scene.CreateNode(name)->AddComponent<PlainListener>();
        listener->log = &log;
        return listener;
    }
    DescribedListener* Described(const std::string& name) {
        auto* listener = scene.CreateNode(name)->AddComponent<DescribedListener>();
        listener->log = &log;
        return listener;
    }
    // A building with a panel whose presence detector says whether the hero stands at it.
    CountingBuild* Building(const std::string& name, bool heroInside, bool withTrigger = true) {
        Node* node = scene.CreateNode(name);
        auto* build = AddWired<CountingBuild>(*node, assets);
        build->log = &log;
        Node* panel = node->CreateChild("Panel");
        panel->SetActive(false);  // the panel's own life is not under test
        build->StatusBarBuild = panel->AddComponent<StatusBarBuild>();
        // Without this step the panel's trigger stays null, the case in which the cycle cannot
        // tell where the hero is.
        if (withTrigger) {
            build->StatusBarBuild->StatusBarTrigger = panel->AddComponent<StatusBarTrigger>();
            build->StatusBarBuild->StatusBarTrigger->PlayerInRadius = heroInside;
        }
        return build;
    }

    Scene scene;
    DependencyContainer registry;
    PlayerStorage storage;
    ResourcesStorage catalogue;
    ScriptedTutorial tutorial;
    SharedAssets assets{
        .dependencyContainer = &registry, .playerStorage = &storage, .resourcesStorage = &catalogue};
    InventoryList* list = nullptr;
    CallLog log;
};

TEST_F(RefreshCycleTest, CallsListenersInOrderOneTenthOfASecondApart) {
    Plain("A");
    Plain("B");
    Plain("C");
    StartList();
    TickFor(scene, 0.5f, kStep);

    // The four entries read below must exist, or the indexing would run past the end of the
    // vector.
    ASSERT_GE(log.order.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{log.order[0], log.order[1], log.order[2], log.order[3]}),
              (std::vector<std::string>{"A", "B", "C", "A"}));
    const float a = log.times["A"][0], b = log.times["B"][0], c = log.times["C"][0];
    // The wait ends on a frame, so a gap may be up to one frame longer than 0.1 seconds, about
    // 0.117; the extra 0.001 absorbs float rounding.
    EXPECT_NEAR(b - a, 0.1f, kStep + 1e-3f);
    EXPECT_NEAR(c - b, 0.1f, kStep + 1e-3f);
    EXPECT_GE(b - a, 0.1f - 1e-3f) << "never two listeners within 0.1 s";
    // After the last listener the cycle waits 0.1 s, then a frame, before the next pass.
    EXPECT_GT(log.times["A"][1] - c, 0.1f);
}

TEST_F(RefreshCycleTest, CallsOnlyTheListenersThatMatterNow) {
    int currentTarget = 0, otherTarget = 0;  // stand-ins: the cycle only compares addresses
    tutorial.current = reinterpret_cast<TutorialTarget*>(&currentTarget);
    struct Case {
        std::string name;
        bool called;
    };
    const std::vector<Case> cases = {
        {"BuildWithHero", true},       {"BuildAway1", false},  {"BuildAway2", false},
        {"BuildWithoutTrigger", true}, {"ActiveChest", true},  {"InactiveChest", false},
        {"CurrentTarget", true},       {"OtherTarget", false}, {"Plain", true},
    };
    Building("BuildWithHero", true);
    Building("BuildAway1", false);
    Building("BuildAway2", false);
    Building("BuildWithoutTrigger", false, false);
    // The flag is set after the listener has registered, which works because the cycle asks for
    // the description during its passes.
    Described("ActiveChest")->chest = true;
    DescribedListener* inactive = Described("InactiveChest");
    inactive->chest = true;
    Described("CurrentTarget")->target = reinterpret_cast<TutorialTarget*>(&currentTarget);
    Described("OtherTarget")->target = reinterpret_cast<TutorialTarget*>(&otherTarget);
    Plain("Plain");
    inactive->GetNode().SetActive(false);
    // Switching the node off took the listener out of the cycle, so it is registered again by
    // hand. That way the chest is skipped for being inactive and not for being absent.
    inactive->OnEnable();  // a chest that listens while its node is switched off

    // Starts capturing before the list does, as the warning about the missing trigger comes from
    // the cycle itself.
    LogCapture lines;
    StartList();
    TickFor(scene, 2.0f, kStep);

    for (const Case& c : cases)
        EXPECT_EQ(log.Count(c.name) > 0, c.called) << c.name;
    // Five relevant listeners: a pass takes about 0.5 s, so each is called every half second.
    EXPECT_GE(log.Count("BuildWithHero"), 3);
    EXPECT_LE(log.Count("BuildWithHero"), 4);
    EXPECT_TRUE(lines.Contains("Missing trigger: <color=red>BuildWithoutTrigger</color>"));
    // Undoes the registration made by hand above, because the node is already off and will not be
    // disabled a second time.
    inactive->OnDisable();
}

TEST_F(RefreshCycleTest, TheBuildingTheHeroStandsAtAloneIsRefreshedAboutEveryTenthOfASecond) {
    Building("AtHero", true);
    Building("Away1", false);
    Building("Away2", false);
    StartList();
    // About 60 frames. A pass of 7 or 8 frames gives 9 or 8 calls, inside the bounds below; if the
    // two skipped buildings cost a wait of their own, a pass would take 0.3 seconds and the count
    // would fall to about 3.
    TickFor(scene, 1.0f, kStep);
    EXPECT_EQ(log.Count("Away1") + log.Count("Away2"), 0);
    // One call, 0.1 s, one frame: a pass every 0.1 s and a frame.
    EXPECT_GE(log.Count("AtHero"), 8);
    EXPECT_LE(log.Count("AtHero"), 10);
}

TEST_F(RefreshCycleTest, AListenerThatLeavesDuringThePassIsNotCalled) {
    Plain("A");
    PlainListener* leaving = Plain("B");
    Plain("C");
    StartList();
    scene.Tick(kStep);  // A is called, the cycle waits
    ASSERT_EQ(log.order, std::vector<std::string>{"A"});
    // Removes B between A's call and its own turn, while the pass is already under way and the
    // cycle is waiting.
    scene.Destroy(&leaving->GetNode());
    // Long enough for C to get its turn but too short for a second one, since a new pass calls A
    // first and then waits again.
    TickFor(scene, 0.25f, kStep);
    EXPECT_EQ(log.Count("B"), 0);
    EXPECT_EQ(log.Count("C"), 1);
}

TEST_F(RefreshCycleTest, WaitsForListenersAndWarnsAboutCrowdedPasses) {
    StartList();
    // The cycle has to go on through empty passes, or the listeners added next would not be called
    // at all.
    TickFor(scene, 0.35f, kStep);  // nobody listens yet
    for (int i = 0; i < 16; ++i)
        Plain("L" + std::to_string(i));
    // Nothing ticks between adding the listeners and this line, so the capture covers their first
    // pass from its start.
    LogCapture lines;
    ASSERT_TRUE(TickUntil(
        scene, [&] { return lines.Contains("invoked: 16/16"); }, 3.0f, kStep));
    EXPECT_EQ(log.Count("L15"), 1) << "the warning closes the pass that called every listener once";
    // Sixteen listeners have fifteen gaps of 0.1 seconds between them, so the last comes at least
    // 1.5 seconds after the first; the limit of 3 seconds above leaves room for frame rounding.
    EXPECT_GE(log.times["L15"][0] - log.times["L0"][0], 1.5f - 1e-3f);
}

TEST_F(RefreshCycleTest, RestartingBeginsANewPassFromTheFirstListener) {
    Plain("A");
    Plain("B");
    StartList();
    scene.Tick(kStep);
    // A has been called and the cycle is waiting before B. The restart drops both the wait and the
    // place in the list, so the very next frame calls A again.
    list->StartUpdateList();
    scene.Tick(kStep);
    EXPECT_EQ(log.order, (std::vector<std::string>{"A", "A"}));
}

}  // namespace
}  // namespace eh::test
