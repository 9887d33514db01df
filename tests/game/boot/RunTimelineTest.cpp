/*
 * Plays a headless game, edits its save record between short stretches of play and checks the
 * lines a timeline component writes about those edits. The component gets the game's registry and
 * storage by hand, and its write callback is replaced so that each line is parsed as JSON into a
 * local vector. The order of events, their times and the keys of the day line are compared at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Node.h"
#include "game/boot/GameApp.h"
#include "game/boot/RunTimeline.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// A played game with a timeline: changes to the record become one line each, in time order.
TEST(RunTimelineTest, MarksMilestonesAndWritesADayLineAtDaybreak) {
    HeadlessGame game(3, "timeline");
    ASSERT_TRUE(game.InPlay());
    std::vector<nlohmann::json> lines;
    auto* timeline = game.App().GetScene().CreateNode("RunTimeline")->AddComponent<RunTimeline>();
    timeline->dependencyContainerSO = &game.App().Registry();
    timeline->playerStorageSO = &game.App().Storage();
    timeline->write = [&lines](const std::string& line) { lines.push_back(nlohmann::json::parse(line)); };
    game.Play(0.5f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "start");

    PlayerData& record = *game.App().Storage().concretePlayerData;
    // One change per stretch of play: Night and Day set with no frame between them would leave the
    // record as it was.
    record.GetCurrencyWorld().WorldZones.GetZoneData(9).Locked = false;
    game.Play(0.5f);
    record.CurrencyTimeOfDay = TimeOfDay::Night;
    game.Play(0.5f);
    record.CurrencyTimeOfDay = TimeOfDay::Day;
    game.Play(0.5f);
    timeline->Finish();
    // The second call must add nothing, as the expected list has a single "end".
    timeline->Finish();

    std::vector<std::string> events;
    double last = -1.0;
    for (const nlohmann::json& line : lines) {
        events.push_back(line["event"]);
        // Equal times pass, since two lines may come from the same moment; starting at -1 lets a
        // first time of 0 pass too.
        EXPECT_GE(line["t"].get<double>(), last) << line.dump();
        last = line["t"].get<double>();
    }
    const std::vector<std::string> expected{"start", "zone", "nightStart", "nightEnd", "day", "end"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(lines[1]["zone"], 9);
    const nlohmann::json& day = lines[4];
    for (const char* key : {"backpackTotal", "storageTotal", "coins", "buildings", "zonesOpen", "heroHealth",
                            "heroDeaths", "monstersSpawned", "monstersKilled", "monstersOut", "wallBroken",
                            "wallMended", "stolen", "survivorsMined", "survivorsUnloaded"})
        EXPECT_TRUE(day.contains(key)) << key;
}

}  // namespace
}  // namespace eh::test
