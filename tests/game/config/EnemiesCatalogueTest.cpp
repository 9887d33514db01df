/*
 * Checks enemy strength and numbers taken from curves, the choice of enemy kinds for a set of
 * zones, and the reading of behaviour settings. Constant curves keep the day out of the rounding
 * test, and the zone test uses a catalogue filled by hand. The settings tests splice a fragment
 * into a one-enemy JSON document, then check either the values read or the path named in the
 * error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/DataNode.h"
#include "game/config/BalanceProgress.h"
#include "game/config/EnemiesStorage.h"

namespace eh {
namespace {

// Negative values tell truncation from flooring: -0.5 becomes 0 and -1.5 becomes -1, where
// flooring would give -1 and -2. The 2.9 case rules out rounding to 3.
TEST(EnemiesBalanceTest, CurveValuesAreTruncatedTowardZero) {
    struct Case {
        float curve;
        int added;
    };
    for (const Case c : {Case{2.9f, 2}, Case{-0.5f, 0}, Case{-1.5f, -1}, Case{0.0f, 0}}) {
        EnemiesBalance balance;
        balance.healthMultiplierCurve = AnimationCurve::Constant(c.curve);
        balance.damageMultiplierCurve = AnimationCurve::Constant(c.curve);
        balance.spidersCountCurve = AnimationCurve::Constant(c.curve);
        FixedBalanceProgress progress;
        // The spider count takes no day argument, so its day comes from the bound progress; health
        // and damage are passed theirs.
        progress.currencyDay = 3;
        balance.progress = &progress;
        EXPECT_EQ(balance.GetCurrencyHealth(3), balance.baseHealth + c.added) << c.curve;
        EXPECT_EQ(balance.GetCurrencyDamage(3), balance.baseDamage + c.added) << c.curve;
        EXPECT_EQ(balance.GetSpiderCountInScene(), c.added) << c.curve;
    }
}

// The result follows the order of the variants asked for, not that of the catalogue. Cat and Hagi
// share Tree, so Hagi is never returned, a repeated Tree adds Cat once, and a variant without an
// enemy adds nothing.
TEST(EnemiesStorageTest, KindsForZonesFollowTheVariantsEachOnceFirstEntryWinning) {
    EnemiesStorage storage;
    storage.enemies = {{EnemyType::Cat, ZoneVariant::Tree, "cat", "", {}},
                       {EnemyType::Dog, ZoneVariant::Stone, "dog", "", {}},
                       {EnemyType::Hagi, ZoneVariant::Tree, "hagi", "", {}}};
    struct Case {
        std::vector<ZoneVariant> variants;
        std::vector<EnemyType> kinds;
    };
    const std::vector<Case> cases = {
        {{ZoneVariant::Tree, ZoneVariant::Stone, ZoneVariant::Tree}, {EnemyType::Cat, EnemyType::Dog}},
        {{ZoneVariant::Stone, ZoneVariant::Tree}, {EnemyType::Dog, EnemyType::Cat}},
        {{ZoneVariant::Ore}, {}},
        {{ZoneVariant::Ore, ZoneVariant::Stone}, {EnemyType::Dog}},
        {{}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(storage.GetEnemiesForZones(cases[i].variants), cases[i].kinds) << "case " << i;
}

// The fragment lands right after the Template value, so a non-empty one must begin with a comma.
// An empty one leaves the Settings key out altogether.
EnemiesStorage Read(const std::string& settings) {
    return EnemiesStorage::FromData(DataNode::Parse(
        R"({"enemies": [{"EnemyType": "Cat", "ZoneVariant": "Tree", "Template": "enemy_cat")" +
            settings +
            R"(}], "EnemiesBalance": {"battleDurationCurve": [[1, 45]], "spidersCountCurve": [[1, 3]]}})",
        "enemies.json"));
}

TEST(EnemiesStorageTest, BehaviourSettingsKeepTheirDefaultsUnlessGiven) {
    // The settings are copied out because the storage that Read returns is gone at the end of this
    // statement.
    const EnemySettings defaults = Read("").enemies[0].Settings;
    EXPECT_FLOAT_EQ(defaults.distanceStartAttack, 3.5f);
    EXPECT_FLOAT_EQ(defaults.durationAttack, 0.7f);
    EXPECT_TRUE(defaults.hideAfterEscape);
    const EnemySettings given =
        Read(R"(, "Settings": {"distanceStartAttack": 1.8, "attacDuration": 0.5, "walkSpeed": 2.5,
                               "hideAfterEscape": false})")
            .enemies[0]
            .Settings;
    EXPECT_FLOAT_EQ(given.distanceStartAttack, 1.8f);
    EXPECT_FLOAT_EQ(given.attacDuration, 0.5f);
    EXPECT_FLOAT_EQ(given.walkSpeed, 2.5f);
    EXPECT_FALSE(given.hideAfterEscape);
    // This key is absent from the given object, so a partly filled Settings must still keep
    // defaults for the rest.
    EXPECT_FLOAT_EQ(given.distanceMoveFromTarget, 3.5f);
}

// Two cases hold values that are refused, and the third differs from walkSpeed only in case. The
// path is searched for as a substring, so the last case also accepts a message that names a path
// below Settings.
TEST(EnemiesStorageTest, BrokenBehaviourSettingsNameTheirPath) {
    struct Case {
        const char* settings;
        const char* path;
    };
    for (const Case c : {Case{R"({"attacDuration": 1.5})", "/enemies/0/Settings/attacDuration"},
                         Case{R"({"durationAttack": 0})", "/enemies/0/Settings/durationAttack"},
                         Case{R"({"walkspeed": 2})", "/enemies/0/Settings"}}) {
        try {
            Read(std::string(R"(, "Settings": )") + c.settings);
            ADD_FAILURE() << c.settings << " was accepted";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace eh
