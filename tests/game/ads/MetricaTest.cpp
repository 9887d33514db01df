/*
 * Checks the analytics events through the log lines they write, since with Debug on each event
 * becomes one marked-up line. A table compares the lines of the single events; the later tests
 * cover switching the output off and the two ways a level is finished without a direct call, by
 * the next level or by a timer. Level state, time and the Debug flag are static and shared, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/ads/Metrica.h"
#include "game/ads/PreLevelStart.h"
#include "game/core/GameManagerEvents.h"

namespace eh::test {
namespace {

class MetricaTest : public ::testing::Test {
protected:
    // A pending level or start time left by an earlier test would otherwise add or change a
    // level_finish line.
    void SetUp() override {
        Time::Reset();
        PreLevelStart::Reset();
        GameManagerEvents::StartLevelTime = 0.0f;
        Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        // One test turns this static flag off; without the reset the tests after it would find an
        // empty log.
        Metrica::Debug = true;
        PreLevelStart::Reset();
        Log::SetEchoToStderr(true);
    }
    // The lines of one kind of event, written as the log viewer's markup.
    std::vector<std::string> Events(const std::string& title) const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. A title inside a value does not count.
        for (const std::string& line : log.Lines())
            if (line.rfind("[I] [<color=gray>" + title + "</color>]", 0) == 0) out.push_back(line);
        return out;
    }
    // As the log has it: an information line.
    static std::string Line(const std::string& title, const Metrica::EventMap& map) {
        // Uses the same formatter as the events, so it cannot notice a change of the markup; the
        // literal comparison at the end of the table test does that.
        return "[I] " + Metrica::FormatLine(title, map);
    }
    LogCapture log;
};

TEST_F(MetricaTest, EveryEventWritesItsKeysInOrderWithTheirValueRules) {
    BuildUpgradeResources prices;
    prices.inventoryItems.push_back({ResourceType::Wood, 20});
    prices.inventoryItems.push_back({ResourceType::Metal, 5});
    struct Case {
        // Held as a function so that the event is raised inside the loop, after the log is
        // cleared, and not while the table is built.
        std::function<void()> raise;
        std::string line;
    };
    // Names and enum values are expected in lower case: "MainBuild" becomes "mainbuild" and
    // FireArtifact "fireartifact". Numbers and booleans are written as text. The order of the
    // pairs is part of the check, because whole lines are compared.
    const std::vector<Case> cases = {
        {[] { Metrica::StartLevelEvent("Tutorial_01_Build_Move", 0, false); },
         Line("level_start", {{"level_name", "tutorial_01_build_move"}, {"level_number", "0"}})},
        {[] { Metrica::EndLevelEvent("spider_attack", 3, 90); },
         Line("level_finish", {{"level_name", "spider_attack"}, {"level_number", "3"}, {"time", "90"}})},
        {[] { Metrica::BuildCreate("Fireplace", 4, 2, 4, CreateType::build); },
         Line("structure_create", {{"structure_name", "fireplace"},
                                   {"structure_number", "4"},
                                   {"structure_count", "2"},
                                   {"structure_count_global", "4"},
                                   {"create_type", "build"}})},
        {[&] {
             // The two prices become one pair each, value_wood 20 and value_metal 5, in the order
             // they were added. The list is captured by reference and has to outlive the loop.
             Metrica::BuildUpgrade(UpgradeCategory::structure, "MainBuild", UpgradeType::soft, prices, 3);
         },
         Line("structure_upgrade", {{"upgrade_category", "structure"},
                                    {"upgrade_name", "mainbuild"},
                                    {"upgrade_type", "soft"},
                                    {"upgrade_level", "3"},
                                    {"value_wood", "20"},
                                    {"value_metal", "5"}})},
        {[] { Metrica::UnlockIsland("Bridge", 2); },
         Line("unlock_island", {{"unlock_location_name", "bridge"}, {"unlock_location_level", "2"}})},
        {[] { Metrica::ChangeIsland("Stone", 1); },
         Line("change_island", {{"changeto_location_name", "stone"}, {"changeto_location_level", "1"}})},
        {[] { Metrica::CollectedResource(ResourceType::FireArtifact, WorldType::Basic, 7); },
         Line("collected_resource",
              {{"resource_type", "fireartifact"}, {"world_type", "basic"}, {"count", "7"}})},
        {[] { Metrica::RateUsEvent(RateUsReason::after_pause_retry, 5); },
         Line("rate_us", {{"show_reason", "after_pause_retry"}, {"rate_result", "5"}})},
        {[] {
             Metrica::VideoAdsWatch(ADSType::Rewarded, PlacementType::rwd_skip_attack, ADSResult::Watched,
                                    true);
         },
         Line("video_ads_watch", {{"ad_type", "rewarded"},
                                  {"placement", "rwd_skip_attack"},
                                  {"result", "watched"},
                                  {"connection", "true"}})},
        {[] { Metrica::PopUpEvent(PopUpType::booster_x2, ShowReason::found, PopUpResult::accept); },
         Line("pop_up", {{"pop_up_id", "booster_x2"}, {"show_reason", "found"}, {"result", "accept"}})},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.raise();
        // Also catches an event that writes a second line, and guards the access to the first one.
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0], c.line);
    }
    EXPECT_EQ(Metrica::FormatLine("t", {{"k", "v"}}),
              "[<color=gray>t</color>]: [<color=yellow>k</color>]: <color=red>v</color>; ");
}

TEST_F(MetricaTest, WritesNothingWhenDebugIsOff) {
    // Read when an event is raised, so both a finish and a start leave the log empty.
    Metrica::Debug = false;
    Metrica::EndLevelEvent("spider_attack", 1, 3);
    Metrica::StartLevelEvent("x", 0, false);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MetricaTest, ATutorialLevelIsFinishedWhenTheNextStartsAndOnlyANecessaryOneStarts) {
    // Targets A (necessary), B (not), C (necessary), each announced the way the tutorial arrow does.
    Time::time = 10.0;
    // The event comes before its Set call, so it meets the level announced previously as the
    // pending one. For A there is none.
    Metrica::StartLevelEvent("A", 0, false);
    PreLevelStart::Set("A", 10, true);
    Time::time = 20.5;
    PreLevelStart::Set("B", 20, false);  // B needs no start; it replaces A as the pending level
    Time::time = 31.0;
    // B is pending with the start value 20, so its finish is reported with 31 - 20 = 11 s. A gets
    // no finish, because B had replaced it, and C gets no level_start line.
    Metrica::StartLevelEvent("C", 0, false);
    PreLevelStart::Set("C", 31, true);
    const auto starts = Events("level_start");
    const auto finishes = Events("level_finish");
    ASSERT_EQ(starts.size(), 1u);
    // The angle brackets come from the colour markup around a value, so this matches the whole
    // level name and not just a letter in some word.
    EXPECT_NE(starts[0].find(">a<"), std::string::npos);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0],
              Line("level_finish", {{"level_name", "b"}, {"level_number", "0"}, {"time", "11"}}));
    EXPECT_FLOAT_EQ(GameManagerEvents::StartLevelTime, 10.0f);  // C did not start
}

TEST_F(MetricaTest, AnAutoFinishingLevelEndsFiveGameSecondsLater) {
    Scene scene;
    // The other tests use the static functions alone. Here the finish arrives during scene ticks,
    // so a Metrica component is placed in a scene.
    scene.CreateNode("Metrica")->AddComponent<Metrica>();
    Metrica::StartLevelEvent("chest", 2, true);
    // 49 ticks of 0.1 s make 4.9 s, just short of the 5 s. The two ticks after the check reach 5.1
    // s, which leaves one tick for float rounding; the reported time is still 5.
    for (int i = 0; i < 49; ++i)
        scene.Tick(0.1f);
    EXPECT_TRUE(Events("level_finish").empty());
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    ASSERT_EQ(Events("level_finish").size(), 1u);
    EXPECT_EQ(Events("level_finish")[0],
              Line("level_finish", {{"level_name", "chest"}, {"level_number", "2"}, {"time", "5"}}));
}

}  // namespace
}  // namespace eh::test
