/*
 * Follows scripted play from its text to the hero's moves in a running game. The parse tests load
 * text and look at the resulting commands or at the exact error message. The played tests mostly
 * go through the fixture's Play, which adds a new script component to the game and ticks until the
 * script finishes or a time limit passes. Several such calls in one test go on in the same world,
 * so position, backpack and open panels carry over. Outcomes are read from the error count, the
 * report, the log and the game's record.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/device/Log.h"
#include "game/boot/NodeReach.h"
#include "game/boot/ScriptPlayer.h"
#include "game/boot/ZoneRoute.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/core/ILocationNavigation.h"
#include "game/core/Joystick.h"
#include "game/core/SharedAssets.h"
#include "game/support/PlayedGame.h"

namespace eh::test {
namespace {

TEST(ScriptPlayerParseTest, ReadsEveryCommandAndNamesTheLineOfABadOne) {
    ScriptPlayer script;
    // Ten lines give ten commands, so a command's index is its line number minus one. The text
    // after '#' must not end up in the name, while a name with a slash is kept whole.
    script.LoadText(
        "walk 1 2\nwalkto Zone01_Tree # the north zone\nwalkto WorkbenchWood/DropPointMachine\n"
        "move 0 1 2\nwait 3\ntap FireplaceBuildArea\nsave\nquit\nwaituntil night\nwaituntil day\n");
    const auto& commands = script.Commands();
    ASSERT_EQ(commands.size(), 10u);
    EXPECT_EQ(commands[8].kind, ScriptCommand::Kind::WaitUntil);
    EXPECT_EQ(commands[8].timeOfDay, TimeOfDay::Night);
    EXPECT_EQ(commands[9].timeOfDay, TimeOfDay::Day);
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::WalkTo);
    EXPECT_EQ(commands[1].name, "Zone01_Tree");
    EXPECT_EQ(commands[2].name, "WorkbenchWood/DropPointMachine");
    EXPECT_EQ(commands[5].name, "FireplaceBuildArea");

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"walkto\n", "s.txt:1: 'walkto' needs a NAME"},
        {"wait 1\ntap   \n", "s.txt:2: 'tap' needs a NAME"},
        {"walk 1\n", "s.txt:1: 'walk' needs Z"},
        {"run 1 2\n", "s.txt:1: unknown command 'run'"},
        {"wait -1\n", "s.txt:1: SECONDS must not be negative"},
        {"gather Gold 3\n", "s.txt:1: 'gather' needs a RESOURCE (Wood, Rock, Ore, ...)"},
        {"gather Wood 0\n", "s.txt:1: COUNT must be positive"},
        {"waituntil\n", "s.txt:1: 'waituntil' needs night or day"},
        {"waituntil dusk\n", "s.txt:1: 'waituntil' needs night or day"},
        {"waituntil night 3\n", "s.txt:1: unexpected '3'"},
        {"follow-arrow\n", "s.txt:1: 'follow-arrow' needs SECONDS"},
        {"follow-arrow -5\n", "s.txt:1: SECONDS must not be negative"},
    };
    // One player loads all the texts in turn: a load that throws must leave it usable, and line
    // numbers start again at 1 with each text.
    for (const auto& c : bad) {
        try {
            script.LoadText(c.text, "s.txt");
            // Reached only when LoadText returns normally; an exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The word 'along' is optional after a panel type and sets a flag on the command. Other words
// there are an error of their own, and 'back' takes no argument at all.
TEST(ScriptPlayerParseTest, ReadsPanelRequestsAndTheBackKey) {
    ScriptPlayer script;
    script.LoadText("panel Main\npanel PU_RateUs along\nback\n");
    const auto& commands = script.Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Panel);
    EXPECT_EQ(commands[0].panel, UIPanelType::Main);
    EXPECT_FALSE(commands[0].along);
    EXPECT_EQ(commands[1].panel, UIPanelType::PU_RateUs);
    EXPECT_TRUE(commands[1].along);
    EXPECT_EQ(commands[2].kind, ScriptCommand::Kind::Back);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"panel\n", "s.txt:1: 'panel' needs a UIPanelType (Main, Store, ...)"},
        {"panel Lobby\n", "s.txt:1: 'panel' needs a UIPanelType (Main, Store, ...)"},
        {"panel Main over\n", "s.txt:1: 'panel' takes only 'along' after the type"},
        {"back 2\n", "s.txt:1: unexpected '2'"},
    };
    for (const auto& c : bad) {
        try {
            script.LoadText(c.text, "s.txt");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// A script played on the whole game from a new start.
class ScriptPlayerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a game that
    // did not start.
    void SetUp() override { ASSERT_TRUE(game.StartPlay()); }
    // Wires a new component to the running game, loads the text and ticks. The limit counts
    // simulated seconds in steps of one frame, and reaching it ends the loop without an error, so
    // a test that depends on the script's end has to check Finished or what the script achieved.
    // The references are set before the first tick, when the commands begin to run.
    ScriptPlayer& Play(const std::string& text, float limit = 60.0f, float patience = 90.0f) {
        Node* node = game.app->GetScene().CreateNode("ScriptPlayer");
        script = node->AddComponent<ScriptPlayer>();
        script->dependencyContainerSO = &game.app->Registry();
        script->playerStorageSO = &game.app->Storage();
        script->tapHandler = [this](const std::string& name) { return game.app->tapHandler(name); };
        script->gatherPatience = patience;
        script->LoadText(text);
        for (float t = 0.0f; t < limit && !script->Finished(); t += PlayedGame::kFrame)
            game.Tick();
        return *script;
    }
    // The namespace is spelled out because this member hides the free function of the same name.
    NodeReach ReachOf(const std::string& name) { return eh::ReachOf(*game.Find(name), game.Hero()); }
    glm::vec3 HeroAt() { return game.Hero().GetNode().Position(); }

    PlayedGame game;
    // Points to the component of the latest Play; a further call replaces it.
    ScriptPlayer* script = nullptr;
};

TEST_F(ScriptPlayerTest, WalkToAZoneStopsWhereItsPriceIsPaid) {
    const ScriptPlayer& played = Play("wait 0.2\nwalkto Zone01_Tree\n");
    EXPECT_TRUE(played.Finished());
    EXPECT_EQ(played.Errors(), 0);
    EXPECT_TRUE(ReachOf("Zone01_Tree").Contains(HeroAt()));
    // Well below the 60 s limit, so the walk ended by arriving and not by running out of time.
    EXPECT_LT(played.SimulatedSeconds(), 10.0);
}

TEST_F(ScriptPlayerTest, WalkToABuildingStopsOnItsMarkerSoThatATapBuildsIt) {
    // Wood is handed out at the start so that the zone and the building can be paid for without
    // gathering first.
    game.Backpack().AddResource(ResourceType::Wood, 50);
    const ScriptPlayer& played =
        Play("walkto Zone01_Tree\nwait 3\nwalkto Fireplace\nwait 1\ntap FireplaceBuildArea\n");
    EXPECT_EQ(played.Errors(), 0);
    EXPECT_EQ(game.Record().GetCurrencyWorld().WorldBuilds.GetBuildLevel(BuildType::Fireplace), 1);
}

// Standing still on a marker opens its panel, which holds the stick; walking on closes it first.
TEST_F(ScriptPlayerTest, AWalkClosesThePanelThatHoldsTheHero) {
    game.Backpack().AddResource(ResourceType::Wood, 50);
    Play("walkto Zone01_Tree\nwait 3\nwalkto Fireplace\nwait 1.5\n");
    ASSERT_TRUE(game.app->Registry().CurrencyJoystick->IsBlocked())
        << "the fireplace's panel holds the stick";
    // A second script in the same game: it starts with the panel open and the stick blocked, and
    // has to get out of that state itself.
    const ScriptPlayer& played = Play("walkto Zone01_Tree\n");
    EXPECT_EQ(played.Errors(), 0);
    EXPECT_TRUE(ReachOf("Zone01_Tree").Contains(HeroAt()));
    EXPECT_FALSE(game.app->Registry().CurrencyJoystick->IsBlocked());
}

// The fire heals whoever stands in its circle, which the building's marker only partly overlaps: a
// hurt hero walks into the circle, from whichever side it comes.
TEST_F(ScriptPlayerTest, WalkToTheFireplacesFireStopsInsideItsHealCircle) {
    game.Backpack().AddResource(ResourceType::Wood, 50);
    Play("walkto Zone01_Tree\nwait 3\nwalkto Fireplace\nwait 1\ntap FireplaceBuildArea\nwait 1\n");
    for (const glm::vec2 from :
         {glm::vec2(-2.5f, 0.0f), glm::vec2(-2.5f, 2.5f), glm::vec2(0.0f, 2.5f), glm::vec2(2.5f, -2.5f)}) {
        // The walk command takes X and Z, so the second component of the 2D point is the world's
        // z.
        Play("walk " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n");
        // Set after the walk to the starting point, so that health won in the round before, or on
        // the way past the fire, does not count. Only the walk to the fire and the 3 s beside it
        // can raise it above 20.
        game.Hero().PlayerStats()->Health = 20;
        const ScriptPlayer& played = Play("walkto Fireplace/Fireplace\nwait 3\n");
        EXPECT_EQ(played.Errors(), 0);
        EXPECT_GT(game.Hero().PlayerStats()->Health, 20)
            << "from " << from.x << ", " << from.y << " to " << HeroAt().x << ", " << HeroAt().z;
    }
}

TEST_F(ScriptPlayerTest, WalkToGoesRoundTheCornerOfALockedZone) {
    game.Backpack().AddResource(ResourceType::Wood, 60);
    // From the south zone the east zone's southern neighbour is paid from the east zone.
    const ScriptPlayer& played = Play(
        "walkto Zone04_Tree\nwait 3\nwalkto Zone02_Tree\nwait 3\nwalkto WorkbenchWood\nwalkto Zone07_Tree\n");
    // All four walks have to arrive; one that stuck at the corner would count as an error.
    EXPECT_EQ(played.Errors(), 0);
    EXPECT_TRUE(ReachOf("Zone07_Tree").Contains(HeroAt()));
}

// A walk through the gates whose mesh has no way goes from tile to tile; between the camp and the
// ground outside only through a gate of the wall.
TEST_F(ScriptPlayerTest, TheWayFromTileToTileCrossesTheWallAtAGate) {
    game.Backpack().AddResource(ResourceType::Wood, 80);
    game.Backpack().AddResource(ResourceType::Rock, 40);
    const ScriptPlayer& played = Play("walkto Zone02_Tree\nwait 5\nwalkto Zone09_Tree\nwait 8\n");
    ASSERT_EQ(played.Errors(), 0);
    // The plan below depends on which zones are open, so both payments must have gone through
    // before it is made.
    ASSERT_EQ(game.Record().GetCurrencyWorld().WorldZones.GetUnLockedZones().size(), 2u);
    const DependencyContainer nothingWired;  // its navigation has no mesh, so no way anywhere
    ZoneRoute route;
    // The route keeps a pointer to this navigation, so the container is declared first and
    // outlives it.
    route.throughGates = &nothingWired.Navigation();
    // Start and goal both have z = 4, on either side of the wall near x = 9. The straight line
    // would cross the wall there, so the way has to bend to z = 0, pass from x above 9 to x below
    // 9, and only then turn to the goal. The start itself is not among the waypoints.
    route.Plan(*game.app->Registry().CurrencyWorld, glm::vec3(12.0f, 0.0f, 4.0f),
               glm::vec3(6.0f, 0.0f, 4.0f));
    const std::vector<glm::vec3>& way = route.Waypoints();
    ASSERT_EQ(way.size(), 3u) << "to the gate, through it, to the camp's tile";
    EXPECT_NEAR(way[0].z, 0.0f, 0.01f);
    EXPECT_GT(way[0].x, 9.0f);
    EXPECT_NEAR(way[1].z, 0.0f, 0.01f);
    EXPECT_LT(way[1].x, 9.0f);
}

TEST_F(ScriptPlayerTest, GatherMinesUntilTheBackpackHoldsEnoughAndReportsThePace) {
    const ScriptPlayer& played = Play("gather Wood 6\nwait 0.5\n");
    EXPECT_EQ(played.Errors(), 0);
    EXPECT_GE(game.Backpack().GetResourceCount(ResourceType::Wood), 6);
    const auto pacing = played.Report()["pacing"];
    EXPECT_GE(pacing["obtained"]["Wood"].get<int>(), 6);
    // For six pieces of wood this means less than 12 s of gathering. The half second of waiting is
    // reported on its own below.
    EXPECT_GT(pacing["perSecondWhileGathering"]["Wood"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(pacing["waitCommands"].get<double>(), 0.5);
    EXPECT_TRUE(game.Record().GetCurrencyWorld().WorldZones.GetUnLockedZones().empty())
        << "mining paid for no zone";
}

TEST_F(ScriptPlayerTest, GatherGivesUpWhenNothingOfThatKindGrowsNearby) {
    LogCapture log;
    // Patience is cut to 4 s so that the command gives up by itself. With the default of 90 s the
    // 60 s limit would end the loop first, and no error would be counted.
    const ScriptPlayer& played = Play("gather Ore 3\n", 60.0f, 4.0f);
    EXPECT_EQ(played.Errors(), 1);
    EXPECT_TRUE(log.Contains("script line 1: gather Ore 3: got 0 of 3 in the last 4 s; the hero stood at ("));
}

TEST_F(ScriptPlayerTest, AWalkThatCannotArriveSaysWhereTheHeroStood) {
    LogCapture log;
    // The north zone's price panel stands behind the wall of the locked zone.
    const ScriptPlayer& played = Play("walk 0 3.8\nwalkto NoSuchThing\nwalkto Zone07_Tree\n");
    EXPECT_TRUE(played.Finished());
    EXPECT_EQ(played.Errors(), 3);
    EXPECT_LT(played.SimulatedSeconds(), 15.0) << "given up once the hero stops getting closer";
    EXPECT_TRUE(log.Contains("script line 1: walk did not arrive: stuck")) << log.Lines().back();
    EXPECT_TRUE(log.Contains("script line 2: walkto: nothing is named 'NoSuchThing'"));
    EXPECT_TRUE(log.Contains("script line 3: walkto Zone07_Tree did not arrive: stuck"));
    // Two and not three, because an unknown name fails before there is a walk whose end could be
    // reported.
    EXPECT_EQ(log.Count("; the hero stood at ("), 2u);
}

// The clock of a new game runs from the start: the script waits through the Day into the Night and
// out of it, closing the warning that opens with the next Day, and the report counts the night.
TEST_F(ScriptPlayerTest, WaitUntilWaitsForTheClockAndClosesTheMorningsAttackWarning) {
    LogCapture log;
    // Read from the game's parameters, so the check on the elapsed time follows a change of the
    // day's length.
    const int dayLength = game.app->Assets().gameStorage->GameParameters().SessionDurationDay;
    // The last command asks for a Day that has already come, so it must finish without waiting for
    // another morning; the day counter below is still 1. The limit is raised to 600 s because the
    // default would not reach past a long day.
    const ScriptPlayer& played = Play("waituntil night\nwaituntil day\nwait 2\nwaituntil day\n", 600.0f);
    EXPECT_TRUE(played.Finished());
    EXPECT_EQ(played.Errors(), 0);
    EXPECT_EQ(game.Record().currencyDay, 1);
    EXPECT_EQ(game.Record().CurrencyTimeOfDay, TimeOfDay::Day);
    EXPECT_GT(played.SimulatedSeconds(), dayLength - 2.0);
    EXPECT_EQ(log.Count("script: closes the attack warning to play on"), 1u);
    EXPECT_TRUE(game.Find("GamePanel")->ActiveSelf());
}

TEST_F(ScriptPlayerTest, WaitUntilGivesUpWhenTheClockNeverGetsThere) {
    LogCapture log;
    // With the clock stopped before the script starts, Night cannot come and only the timeout can
    // end the wait.
    GlobalTimerEvents::StopTimerAction.Raise();
    Node* node = game.app->GetScene().CreateNode("ScriptPlayer");
    script = node->AddComponent<ScriptPlayer>();
    script->dependencyContainerSO = &game.app->Registry();
    script->playerStorageSO = &game.app->Storage();
    // Play has no parameter for this timeout, so the component is wired by hand here. The run of 6
    // s below is one second longer than the timeout.
    script->waitUntilTimeout = 5.0f;
    script->LoadText("waituntil night\n");
    game.Run(6.0f);
    EXPECT_TRUE(script->Finished());
    EXPECT_EQ(script->Errors(), 1);
    EXPECT_TRUE(log.Contains("script line 1: waituntil night: still Day after 5 s"));
}

}  // namespace
}  // namespace eh::test
