/*
 * Checks how the stored game settings are read and looked up: defaults for absent keys, the first
 * match among duplicates, null for no match, and a data error that carries the JSON path of a
 * refused value. The JSON is given inline, so the cases need no content files.
 */
#include <gtest/gtest.h>

#include "game/config/GameStorage.h"

namespace eh::test {
namespace {

TEST(GameBaseParametersTest, LeftOutKeysKeepTheirDefaultsAndGivenKeysLandInTheirOwnField) {
    // An empty object is valid input, so each getter below shows its built-in default.
    const auto defaults = GameBaseParameters::FromData(DataNode::Parse("{}", "game_storage.json"));
    EXPECT_FLOAT_EQ(defaults.TimeToInteractUI(), 0.3f);
    EXPECT_EQ(defaults.ReRateUsDelta(), 259200);
    EXPECT_EQ(defaults.SecondReRateUsDelta(), 86400);
    EXPECT_EQ(defaults.CoinRewardBoss(), 55);
    EXPECT_EQ(defaults.FormatingMoneyString(), "$#,0");
    EXPECT_EQ(defaults.FormatingMoneyAt_One_K_String(), "#0");
    EXPECT_EQ(defaults.FormatingMoney_q_String(), "#0.0q");
    EXPECT_EQ(defaults.FormatingMoney_Q(), "Q");
    EXPECT_EQ(defaults.FormatingMoney_D_String(), "#0.0D");

    // Only three keys are given. Several names differ in nothing but the case of one letter, so a
    // value read into the wrong field would show up in the neighbour checked below.
    const auto given = GameBaseParameters::FromData(DataNode::Parse(
        R"({"reRateUsDelta": 60, "formatingMoney_q_String": "#0.00q", "formatingMoney_S": "Sx"})",
        "game_storage.json"));
    EXPECT_EQ(given.ReRateUsDelta(), 60);
    EXPECT_EQ(given.FormatingMoney_q_String(), "#0.00q");
    EXPECT_EQ(given.FormatingMoney_Q_String(), "#0.0Q") << "letters differ only in case";
    EXPECT_EQ(given.FormatingMoney_S(), "Sx");
    EXPECT_EQ(given.FormatingMoney_s(), "s");
}

TEST(GameStorageTest, WorldAndPhaseLookupsTakeTheFirstEntry) {
    GameStorage storage;
    // The two entries differ only in colour, which tells which of them the lookup returned.
    storage.worldSettings = {{WorldType::Basic, glm::vec4(1)}, {WorldType::Basic, glm::vec4(0)}};
    TimesOfDayPreset night;
    night.TimeOfDay = TimeOfDay::Night;
    night.LightIntensity = 0.4f;
    storage.timesOfDayPresets = {night};
    ASSERT_NE(storage.GetWorldSettings(WorldType::Basic), nullptr);
    EXPECT_EQ(storage.GetWorldSettings(WorldType::Basic)->TutorialArrowColor, glm::vec4(1));
    EXPECT_EQ(storage.GetWorldSettings(WorldType::Tutorial), nullptr);
    EXPECT_FLOAT_EQ(storage.GetTimesOfDayPreset(TimeOfDay::Night)->LightIntensity, 0.4f);
    EXPECT_EQ(storage.GetTimesOfDayPreset(TimeOfDay::Day), nullptr);
}

TEST(GameParametersDataTest, ShortDayAndInvertedRadiiAreRejected) {
    struct Case {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"SessionDurationDay": 0})", "/SessionDurationDay"},
        {R"({"MinRadiusMining": 2, "MaxRadiusMining": 1})", "/MaxRadiusMining"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        GameParameters parameters;
        try {
            parameters.ReadData(DataNode::Parse(c.json, "game_parameters.json"));
            // Without this a case that throws nothing would pass unnoticed.
            ADD_FAILURE() << "expected a data error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.Path(), c.path);
        }
    }
}

}  // namespace
}  // namespace eh::test
