/*
 * Runs the day and night clock on a simulated save store and checks when it switches, what it
 * writes to the player record and what it announces. SetUp wires the timer and subscribes to its
 * events. StartGame then loads the record, which starts the clock, and Run ticks the scene while
 * the listeners collect switches and counters. The first tick of a period happens at once, so a
 * period of N seconds ends N - 1 seconds after it began. The tests' sums of seconds rest on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/config/BalanceProgress.h"
#include "game/config/EnemiesStorage.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/EnemiesControllerEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/GamePanelControllerEvents.h"
#include "game/core/LocationZonesEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/defence/GlobalTimer.h"
#include "game/save/SaveStoreFixture.h"
#include "game/support/TestServices.h"

namespace eh::test {
namespace {

// Also the tolerance for switch times, since a switch can only be seen on a frame.
constexpr float kStep = 0.05f;
// Two different lengths, so a night that read the wrong day would show in the countdown.
constexpr int kNightAtDayOne = 45;
constexpr int kNightAtDayTwo = 50;

// The day number the monster curves read, straight from the record.
class RecordProgress final : public IBalanceProgress {
public:
    // Keeps a reference, so the storage has to outlive it. The record is looked up on each call,
    // because a load may replace it, and day 0 is given while there is none.
    explicit RecordProgress(PlayerStorage& storage) : storage_(storage) {}
    int PlayerLevel() const override { return 1; }
    int BuildLevel(BuildType) const override { return 0; }
    bool IsBuildUnlocked(WorldType, BuildType) const override { return false; }
    int CurrencyDay() const override {
        return storage_.concretePlayerData ? storage_.concretePlayerData->currencyDay : 0;
    }

private:
    PlayerStorage& storage_;
};

// Counts the repairs the clock asks for; the rest of the interface does nothing.
class CountingGates final : public IMainGates {
public:
    int repairs = 0;
    void RepairFences() override { ++repairs; }
    void LevelUp(int) override {}
    int GetDestructedCount() const override { return 0; }
};

// The clock in a scene of its own, on a save store whose world loads at once. A switch is written
// down with the simulated second it happened at.
class GlobalTimerTest : public SaveStoreTest {
protected:
    struct Switch {
        TimeOfDay to;
        double at;
        bool inGame;
    };

    // The base fixture goes first, then the settings, then the timer, so that the timer finds its
    // dependencies when its node is activated.
    void SetUp() override {
        SaveStoreTest::SetUp();
        Time::Reset();
        gameStorage.GameParameters().SessionDurationDay = kDayLength;
        gameStorage.GameParameters().SessionDurationNight = 90;
        // A straight line through day 1 at 45 s and day 2 at 50 s, read at the day number that
        // progress reports.
        enemies.EnemiesBalance.battleDurationCurve =
            AnimationCurve::Linear(1.0f, kNightAtDayOne, 2.0f, kNightAtDayTwo);
        enemies.EnemiesBalance.progress = &progress;
        registry.SetTutorial(&tutorial);
        registry.Gates = &gates;
        SharedAssets assets{.dependencyContainer = &registry,
                            .playerStorage = &storage,
                            .gameStorage = &gameStorage,
                            .enemiesStorage = &enemies};
        Node* node = scene.CreateNode("GlobalTimer");
        node->SetActive(false);  // wired before it wakes, as the scene kinds do
        timer = AddWired<GlobalTimer>(*node, assets);
        node->SetActive(true);
        GlobalTimer::TimeOfDayChangedAction.Add(this, [this](TimeOfDay t) {
            // InGame is stored at the moment of the switch, so that those raised during a load can
            // be told from those in play.
            switches.push_back({t, Time::unscaledTime, registry.InGame});
        });
        EnemiesControllerEvents::StartSpawnSpidersAction.Add(this, [this] { ++spawnStarts; });
        GamePanelControllerEvents::ShowTimerAction.Add(this, [this](bool show) { countdownShown = show; });
        UIControllerEvents::ShowUIPanelAloneAction.Add(this, [this](UIPanelType type) {
            if (type == UIPanelType::PopUpAttack) ++attackWarnings;
        });
    }
    // The events are shared by the whole program and the handlers capture this fixture, so they
    // are removed before it goes away.
    void TearDown() override {
        GlobalTimer::TimeOfDayChangedAction.Remove(this);
        EnemiesControllerEvents::StartSpawnSpidersAction.Remove(this);
        GamePanelControllerEvents::ShowTimerAction.Remove(this);
        UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
        SaveStoreTest::TearDown();
    }

    // A start of the game: the record is read and the world loads, into play.
    void StartGame() { storage.LoadPlayer(); }
    // Measured on unscaled time, so the loop also ends when a test sets timeScale to 0. The 1e-9
    // keeps rounding from adding a frame.
    void Run(double seconds) {
        const double end = Time::unscaledTime + seconds;
        while (Time::unscaledTime + 1e-9 < end)
            scene.Tick(kStep);
    }
    // The simulated second of the first switch to `to` after `from`, or -1.
    double FirstSwitchTo(TimeOfDay to, double from = 0.0) const {
        for (const Switch& s : switches)
            if (s.to == to && s.at >= from && s.inGame) return s.at;
        return -1.0;
    }
    int SwitchesTo(TimeOfDay to) const {
        int n = 0;
        for (const Switch& s : switches)
            n += s.to == to && s.inGame ? 1 : 0;
        return n;
    }

    Scene scene;
    GameStorage gameStorage;
    EnemiesStorage enemies;
    RecordProgress progress{storage};
    ScriptedTutorial tutorial;
    CountingGates gates;
    GlobalTimer* timer = nullptr;
    std::vector<Switch> switches;
    int spawnStarts = 0;
    int attackWarnings = 0;
    bool countdownShown = false;
};

// A day of 60 falls to 59 on its first tick and reaches zero 59 s after the start; a day of 1 is
// over on that first tick. The night of 45 lasts 44 s by the same rule.
TEST_F(GlobalTimerTest, ADayEndsOneSecondShortOfItsLengthAndTheNightLastsTheRaisedDaysBattleDuration) {
    struct Case {
        int dayLength;
        double switchAfter;
    } cases[] = {{60, 59.0}, {2, 1.0}, {1, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayLength);
        switches.clear();
        // The length is kept in two places, the storage wired to the timer and the one inside the
        // save store. The tests that shorten the day set both before the load.
        gameStorage.GameParameters().SessionDurationDay = c.dayLength;
        storage.gameStorageSO.SessionDurationDay = c.dayLength;
        const double start = Time::unscaledTime;
        StartGame();
        // Half a second past the switch leaves the night with one tick done and the second still
        // to come.
        Run(c.switchAfter + 0.5);
        const double night = FirstSwitchTo(TimeOfDay::Night, start);
        ASSERT_GE(night, 0.0);
        EXPECT_NEAR(night - start, c.switchAfter, kStep + 1e-6);
        EXPECT_EQ(Record().currencyDay, 1);
        EXPECT_EQ(Record().CurrencySessionDuration, kNightAtDayOne - 1);  // its first tick has run

        Run(kNightAtDayOne);
        const double day = FirstSwitchTo(TimeOfDay::Day, night);
        ASSERT_GE(day, 0.0);
        EXPECT_NEAR(day - night, kNightAtDayOne - 1.0, kStep + 1e-6);
    }
}

TEST_F(GlobalTimerTest, TheSecondNightTakesItsLengthFromTheSecondDay) {
    gameStorage.GameParameters().SessionDurationDay = 5;
    storage.gameStorageSO.SessionDurationDay = 5;
    StartGame();
    // Day 4 s, night 44 s, day 4 s, then half a second into the second night: 52.5 s in all. The
    // countdown there reads 50 - 1 = 49.
    Run(4.0 + (kNightAtDayOne - 1.0) + 4.0 + 0.5);
    ASSERT_EQ(SwitchesTo(TimeOfDay::Night), 2);
    EXPECT_EQ(Record().currencyDay, 2);
    EXPECT_EQ(Record().CurrencySessionDuration, kNightAtDayTwo - 1);
}

TEST_F(GlobalTimerTest, AGameSavedAtNightStartsAFullDayAnnouncedWhileLoading) {
    StartGame();
    Record().CurrencyTimeOfDay = TimeOfDay::Night;
    Record().CurrencySessionDuration = 30;
    storage.SavePlayer();
    // Cleared so that front() below is the first switch of the second load, not of the first.
    switches.clear();

    StartGame();
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.front().to, TimeOfDay::Day);
    EXPECT_FALSE(switches.front().inGame);  // raised during the load, before play
    EXPECT_EQ(Record().CurrencyTimeOfDay, TimeOfDay::Day);
    EXPECT_EQ(Record().CurrencySessionDuration, kDayLength - 1);  // the first tick of a full Day
    EXPECT_EQ(spawnStarts, 0);
}

// Unlike a fresh start from a saved night, a change of world keeps the 30 s left. The first tick
// makes it 29, and night follows 29 s later.
TEST_F(GlobalTimerTest, TravellingAtNightKeepsTheCountdownAndGoesOnAsDay) {
    StartGame();
    Record().CurrencyTimeOfDay = TimeOfDay::Night;
    Record().CurrencySessionDuration = 30;
    storage.LoadWorld(WorldType::Basic, nullptr);
    EXPECT_EQ(Record().CurrencyTimeOfDay, TimeOfDay::Day);
    EXPECT_EQ(Record().CurrencySessionDuration, 29);
    const double start = Time::unscaledTime;
    Run(29.5);
    EXPECT_NEAR(FirstSwitchTo(TimeOfDay::Night, start) - start, 29.0, kStep + 1e-6);
}

TEST_F(GlobalTimerTest, TheFirstNightRaisesTheDayAndTheBestDayWhichAResetKeeps) {
    StartGame();
    ASSERT_EQ(Record().currencyDay, 0);
    ASSERT_EQ(Record().totalLiveDays, 0);
    // The first night falls one second before this run ends, so exactly one nightfall has been
    // counted.
    Run(kDayLength);
    EXPECT_EQ(Record().currencyDay, 1);
    EXPECT_EQ(Record().totalLiveDays, 1);
    EXPECT_EQ(timer->NightsSeen(), 1);

    storage.DropAll();
    EXPECT_EQ(Record().currencyDay, 0);
    EXPECT_EQ(Record().totalLiveDays, 1);
}

TEST_F(GlobalTimerTest, WithoutAFinishedTutorialOrInTheTutorialWorldNothingRuns) {
    struct Case {
        const char* what;
        bool tutorialComplete;
        WorldType world;
    } cases[] = {{"tutorial not complete", false, WorldType::Basic},
                 {"in the tutorial world", true, WorldType::Tutorial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.complete = c.tutorialComplete;
        StartGame();
        // The world is set by hand after the load, so the two events are raised again to make the
        // clock decide with the new value. Neither a level start nor an unlocked zone may start
        // it.
        Record().ConcreteWorld = c.world;
        switches.clear();
        GameManagerEvents::LevelStartAction.Raise();
        LocationZonesEvents::UnlockedNewZoneAction.Raise();
        EXPECT_FALSE(countdownShown);
        EXPECT_FALSE(timer->Running());
        const int left = Record().CurrencySessionDuration;
        // Longer than a full day, so a clock that was running would have switched by now.
        Run(kDayLength + 5);
        EXPECT_TRUE(switches.empty());
        EXPECT_EQ(Record().CurrencySessionDuration, left);
    }
}

// An unlock starts a clock that was held back by the tutorial, but not one that was stopped on
// purpose.
TEST_F(GlobalTimerTest, AFinishedTutorialStartsTheClockAtTheNextUnlockOnce) {
    tutorial.complete = false;
    StartGame();
    EXPECT_FALSE(timer->Running());
    tutorial.complete = true;
    LocationZonesEvents::UnlockedNewZoneAction.Raise();
    EXPECT_TRUE(timer->Running());
    EXPECT_TRUE(countdownShown);

    GlobalTimer::StopTimerAction.Raise();
    EXPECT_FALSE(timer->Running());
    EXPECT_FALSE(countdownShown);
    LocationZonesEvents::UnlockedNewZoneAction.Raise();  // only a level start restarts it now
    EXPECT_FALSE(timer->Running());
}

TEST_F(GlobalTimerTest, EveryNightEndsInOneAttackReportAndOneRepairAndADayInNeither) {
    gameStorage.GameParameters().SessionDurationDay = 10;
    storage.gameStorageSO.SessionDurationDay = 10;
    StartGame();
    // Created after the load, so only lines logged in play are counted.
    LogCapture log;
    struct Phase {
        TimeOfDay ends;
        double seconds;
        // The first phase runs half a second past its 9 s day. The others last exactly one period
        // (44, 9 and 49 s), so each check falls half a second after a switch. Reports and repairs
        // rise only where a night ends.
        int reports;  // in total once the phase is over
    } phases[] = {{TimeOfDay::Day, 9.5, 0},
                  {TimeOfDay::Night, kNightAtDayOne - 1.0, 1},
                  {TimeOfDay::Day, 9.0, 1},
                  {TimeOfDay::Night, kNightAtDayTwo - 1.0, 2}};
    for (const Phase& phase : phases) {
        SCOPED_TRACE(Time::unscaledTime);
        Run(phase.seconds);
        EXPECT_NE(Record().CurrencyTimeOfDay, phase.ends);
        EXPECT_EQ(log.Count("[<color=gray>level_finish</color>]: [<color=yellow>level_name</color>]: "
                            "<color=red>spider_attack</color>; "),
                  static_cast<std::size_t>(phase.reports));
        EXPECT_EQ(gates.repairs, phase.reports);
    }
    EXPECT_TRUE(log.Contains("[<color=yellow>level_number</color>]: <color=red>2</color>; "));
}

TEST_F(GlobalTimerTest, WithoutGatesTheNightStillEnds) {
    // The timer reads the gates through the registry and has to cope with none being there.
    registry.Gates = nullptr;
    gameStorage.GameParameters().SessionDurationDay = 2;
    storage.gameStorageSO.SessionDurationDay = 2;
    StartGame();
    Run(1.5 + kNightAtDayOne);
    // Night falls at 1 s and day breaks at 45 s. The day announced during the load is not in play
    // and is not counted.
    EXPECT_EQ(SwitchesTo(TimeOfDay::Day), 1);
}

TEST_F(GlobalTimerTest, NightfallStartsTheMonstersAndDaybreakTheWarning) {
    gameStorage.GameParameters().SessionDurationDay = 3;
    storage.gameStorageSO.SessionDurationDay = 3;
    StartGame();
    EXPECT_EQ(attackWarnings, 1);  // the load's own panel replaces this one at once
    EXPECT_EQ(spawnStarts, 0);
    // With a day of 3 s, night falls at 2 s. Day breaks at 46 s and the next night would come at
    // 48 s, so the second run, ending at 47.5 s, sees one daybreak and no second start of the
    // monsters.
    Run(2.5);
    EXPECT_EQ(spawnStarts, 1);
    EXPECT_FALSE(countdownShown);
    EXPECT_EQ(attackWarnings, 1);
    Run(kNightAtDayOne);
    EXPECT_EQ(spawnStarts, 1);
    EXPECT_EQ(attackWarnings, 2);
    EXPECT_TRUE(countdownShown);
}

TEST_F(GlobalTimerTest, TheClockClearsThePeriodsWarningFlags) {
    StartGame();
    // Both flags are raised by hand and the switch is called directly, so no time has to pass.
    registry.ShowedDangerousWalls = registry.ShowedDangerousMainBuild = true;
    timer->ChangeTimeOfDay(TimeOfDay::Night);
    EXPECT_FALSE(registry.ShowedDangerousWalls);
    EXPECT_FALSE(registry.ShowedDangerousMainBuild);
}

TEST_F(GlobalTimerTest, ItRegistersItselfAndTheClockTicksInRealTime) {
    EXPECT_EQ(registry.GlobalTimer, timer);
    StartGame();
    Time::timeScale = 0.0f;  // an advert pauses the game
    Run(5.0);
    // Restored before the check, because the time scale is global.
    Time::timeScale = 1.0f;
    // One tick at the load and five in the 5 s of stopped game time.
    EXPECT_EQ(Record().CurrencySessionDuration, kDayLength - 6);
}

}  // namespace
}  // namespace eh::test
