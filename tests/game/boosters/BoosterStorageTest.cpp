/*
 * Checks the booster store without a scene: when a drop is allowed, which kind it is, and how a
 * catalogue is read from JSON. The fixture fakes the player and sets the clock by hand, so the
 * answers depend on those facts, the settings and the seeded random draws. Random answers are
 * asked for many times, and their set or share is compared. The loading tests use no fixture; they
 * call FromData and, for faulty text, expect a DataError naming the path of the fault.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoosterCatalogue.h"
#include "FakeBoosterPlayerState.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"

namespace eh::test {
namespace {

class BoosterStore : public ::testing::Test {
protected:
    // The clock and the random generator are shared state, so each test starts them afresh, and
    // the fixed seed makes the draws repeat from run to run. The store holds a pointer to the
    // fixture's player, so a test can change the player's facts between calls.
    void SetUp() override {
        Time::Reset();
        Random::Seed(7);
        store.playerState = &player;
    }
    // The last drop `seconds` ago.
    void LastDropAgo(double seconds) {
        // A clock well above zero keeps the time of the last drop positive: 100 s ago becomes 900.
        Time::unscaledTime = 1000.0;
        store.boostersParameters.timeLastDropBooster = 1000.0 - seconds;
    }

    BoosterStorage store = BoosterCatalogue();
    FakeBoosterPlayerState player;
};

TEST_F(BoosterStore, MayDropOnlyWithTheClockSetOutsideTheTutorialWithNoBoostRunningAndOnceSpaced) {
    struct Case {
        const char* what;
        bool clockSet;
        double since;
        bool freeTaken, tutorial, boostActive, withPlayer;
        bool expected;
    };
    // The limits are inclusive: the free booster passes at exactly 20 s, and 24 s passes even a
    // draw of 24. The rows refused for the tutorial, a running boost or a missing player use 100
    // s, so the spacing cannot be what refuses them.
    const Case cases[] = {
        {"before the countdown panel set the clock", false, 100, false, false, false, true, false},
        {"free booster: 20 s after the last drop", true, 20, false, false, false, true, true},
        {"free booster: just before 20 s", true, 19.9, false, false, false, true, false},
        {"later boosters: 20 s is below the draw of 20 to 24 only sometimes, 19 s never", true, 19, true,
         false, false, true, false},
        {"later boosters: 24 s is past every draw", true, 24, true, false, false, true, true},
        {"in the Tutorial location", true, 100, true, true, false, true, false},
        {"in the Tutorial location, free booster", true, 100, false, true, false, true, false},
        {"while a timed boost runs", true, 100, true, false, true, true, false},
        {"with nobody to answer for the player", true, 100, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An unset time is a state of its own that forbids drops, so it is restored before each
        // case; the first row's `since` is therefore unused.
        store.boostersParameters.timeLastDropBooster.reset();
        if (c.clockSet) LastDropAgo(c.since);
        player.freeTaken = c.freeTaken;
        player.tutorial = c.tutorial;
        store.BoostIsActive = c.boostActive;
        store.playerState = c.withPlayer ? &player : nullptr;
        // A later booster's check draws a new spacing, so one answer could be luck; all 20 have to
        // agree.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(store.CanDropNewBooster(), c.expected);
    }
}

TEST_F(BoosterStore, TheSpacingOfLaterDropsIsDrawnAnewAtEachCheckBetweenTheBounds) {
    player.freeTaken = true;
    // 22 s satisfies draws of 20, 21 and 22 and fails 23 and 24, so both answers must turn up.
    LastDropAgo(22);
    std::set<bool> answers;
    std::set<int> draws;
    for (int i = 0; i < 200; ++i) {
        answers.insert(store.CanDropNewBooster());
        draws.insert(store.boostersParameters.IntervalSpawnBoost());
    }
    EXPECT_EQ(answers.size(), 2u) << "22 s is past some draws and short of others";
    EXPECT_EQ(draws, (std::set<int>{20, 21, 22, 23, 24})) << "whole seconds, the upper bound left out";
}

TEST_F(BoosterStore, TheKindOfADropFollowsTheFreeBoosterAndTheHerosHealth) {
    struct Case {
        const char* what;
        bool freeTaken;
        float health;
        std::vector<BoosterDropType> healthDrops;
        BoosterDropType drop;
        std::set<BoosterType> expected;
    };
    const std::vector<BoosterDropType> both = {BoosterDropType::Enemy, BoosterDropType::Mining};
    // Health at or below the threshold of 0.3 yields Health alone when its entry lists the source;
    // otherwise the choice falls to the other two kinds. Before the free booster is taken, health
    // is ignored: 0.1 still gives Mining.
    const Case cases[] = {
        {"before the free booster every drop mines",
         false,
         0.1f,
         both,
         BoosterDropType::Enemy,
         {BoosterType::Mining}},
        {"low health, health may drop from mining",
         true,
         0.2f,
         both,
         BoosterDropType::Mining,
         {BoosterType::Health}},
        {"at the threshold counts as low", true, 0.3f, both, BoosterDropType::Enemy, {BoosterType::Health}},
        {"low health, health drops only from monsters",
         true,
         0.2f,
         {BoosterDropType::Enemy},
         BoosterDropType::Mining,
         {BoosterType::Damage, BoosterType::Mining}},
        {"above the threshold health is never drawn",
         true,
         0.31f,
         both,
         BoosterDropType::Mining,
         {BoosterType::Damage, BoosterType::Mining}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.freeTaken = c.freeTaken;
        player.health = c.health;
        store.raritySettings[0].boosterDropType = c.healthDrops;
        std::set<BoosterType> seen;
        // Comparing whole sets after 300 draws catches a missing kind as well as one that should
        // not appear.
        for (int i = 0; i < 300; ++i)
            seen.insert(store.ReturnTypeBooster(c.drop));
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(BoosterStore, TheWeightedDrawKeepsToEligibleKindsInProportionToTheirWeights) {
    // Mining is not eligible for a Mining source, so its weight stays out of the sum: Damage gets
    // 3 / (3 + 1) = 0.75 and Health the remaining 0.25.
    store.raritySettings[1].weight = 3.0f;                               // Damage
    store.raritySettings[2].boosterDropType = {BoosterDropType::Enemy};  // Mining from monsters only
    int counts[4] = {};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<int>(store.GetRandomBooster(BoosterDropType::Mining, BoosterType::None))];
    EXPECT_EQ(counts[static_cast<int>(BoosterType::Mining)], 0) << "does not list the source";
    // Over 4000 draws the standard deviation of the share is about 0.007, so 0.04 leaves ample
    // room for chance.
    EXPECT_NEAR(counts[static_cast<int>(BoosterType::Damage)] / double(kDraws), 0.75, 0.04);
    EXPECT_NEAR(counts[static_cast<int>(BoosterType::Health)] / double(kDraws), 0.25, 0.04);

    // The rarity entry of weight 3 stays, but a kind also needs an entry among the boosters to be
    // drawn, so only Health is left. Passing Health as the second argument excludes that too, and
    // the answer is None.
    store.boosters.erase(store.boosters.begin() + 1);  // no Damage entry in the catalogue
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(store.GetRandomBooster(BoosterDropType::Mining, BoosterType::None), BoosterType::Health);
    EXPECT_EQ(store.GetRandomBooster(BoosterDropType::Mining, BoosterType::Health), BoosterType::None)
        << "nothing eligible";
}

// --------------------------------------------------------------- authored data

std::string Catalogue(const std::string& boosters, const std::string& rarities,
                      const std::string& parameters) {
    // Joins three JSON fragments into one document, so a case can swap in a faulty part and keep
    // the others valid.
    return R"({"boosters": )" + boosters + R"(, "raritySettings": )" + rarities +
           R"(, "boostersParameters": )" + parameters + "}";
}

// Mining has to be among the kinds: a catalogue without it is refused at /boosters.
const std::string kBoosters =
    R"([{"boosterType": "Health"}, {"boosterType": "Mining", "multiplayParameter": 2, "durationBooster": 30}])";
// Some entry must list Mining as a source; with Enemy alone the load is refused at
// /raritySettings.
const std::string kRarities =
    R"([{"unitRarity": "Health", "weight": 1, "boosterDropType": ["Enemy"]},
        {"unitRarity": "Mining", "weight": 1, "frameColor": "#3FD3F0FF", "boosterDropType": ["Enemy", "Mining"]}])";
const std::string kParameters = R"({"procentFormMaxHealthFromDrop": 0.3, "intervalSpawnBoost": [20, 25]})";

TEST(BoosterCatalogueData, TheAuthoredCatalogueLoads) {
    // A fault in the file makes FromData throw, which fails the test before the checks below.
    const BoosterStorage store = BoosterStorage::FromData(
        DataNode::LoadFile(std::string(EH_TEST_SOURCE_DIR) + "/../data/config/boosters.json"));
    for (BoosterType type : {BoosterType::Health, BoosterType::Damage, BoosterType::Mining}) {
        SCOPED_TRACE(std::string(ToString(type)));
        ASSERT_NE(store.ReturnSettings(type), nullptr);
        EXPECT_NE(store.GetRaritySetting(type), nullptr);
    }
    EXPECT_LE(store.boostersParameters.procentFormMaxHealthFromDrop, 1.0f);
}

TEST(BoosterCatalogueData, AFaultStopsLoadingAtItsPath) {
    struct Case {
        const char* what;
        std::string text;
        const char* path;
        const char* problem;
    };
    // Paths count entries from 0, and a repeated kind is reported at the later entry, /boosters/1.
    // A fault in a single value is named down to its key, while one that concerns a list as a
    // whole, such as the missing Mining booster, is reported at the list.
    const Case cases[] = {
        {"a threshold in percent",
         Catalogue(kBoosters, kRarities,
                   R"({"procentFormMaxHealthFromDrop": 30, "intervalSpawnBoost": [20, 25]})"),
         "/boostersParameters/procentFormMaxHealthFromDrop", "share of full health"},
        {"an interval the wrong way round",
         Catalogue(kBoosters, kRarities,
                   R"({"procentFormMaxHealthFromDrop": 0.3, "intervalSpawnBoost": [25, 20]})"),
         "/boostersParameters/intervalSpawnBoost", "first < second"},
        {"an unknown kind", Catalogue(R"([{"boosterType": "Speed"}])", kRarities, kParameters),
         "/boosters/0/boosterType", "unknown"},
        {"a kind twice",
         Catalogue(R"([{"boosterType": "Mining"}, {"boosterType": "Mining"}])", kRarities, kParameters),
         "/boosters/1/boosterType", "second entry"},
        {"no mining booster for the free one",
         Catalogue(R"([{"boosterType": "Damage"}])",
                   R"([{"unitRarity": "Damage", "weight": 1, "boosterDropType": ["Enemy", "Mining"]}])",
                   kParameters),
         "/boosters", "Mining"},
        {"a source only health drops from",
         Catalogue(kBoosters, R"([{"unitRarity": "Mining", "weight": 1, "boosterDropType": ["Enemy"]}])",
                   kParameters),
         "/raritySettings", "Mining"},
        {"a weight of 0",
         Catalogue(kBoosters, R"([{"unitRarity": "Mining", "weight": 0, "boosterDropType": ["Enemy"]}])",
                   kParameters),
         "/raritySettings/0/weight", ""},
        {"a booster lying for no time",
         Catalogue(R"([{"boosterType": "Mining", "lifeTimeBooster": 0}])", kRarities, kParameters),
         "/boosters/0/lifeTimeBooster", ""},
        {"a misspelt setting",
         Catalogue(R"([{"boosterType": "Mining", "durationBoster": 3}])", kRarities, kParameters),
         "/boosters/0/durationBoster", "unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading without an exception is a failure too, recorded with ADD_FAILURE so that the
        // remaining cases still run.
        try {
            BoosterStorage::FromData(DataNode::Parse(c.text, "boosters.json"));
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            // The file name comes from the second argument of Parse, as the text is not read from
            // disk.
            EXPECT_EQ(e.File(), "boosters.json");
            EXPECT_EQ(e.Path(), c.path) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace eh::test
