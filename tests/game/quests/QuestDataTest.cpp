/*
 * Feeds faulty quest JSON to the scene builder and expects a DataError for each: a repeated kind,
 * a missing or bad price, a boss that is no guard.
 */
#include <gtest/gtest.h>

#include "QuestJson.h"
#include "QuestTestScene.h"

namespace eh::test {
namespace {

TEST(QuestDataTest, ASecondQuestOfOneKindInAWorldIsALoadErrorAtItsEntry) {
    QuestTestScene s;
    const std::string twoBridges = R"({"name": "Quests", "children": [)" + std::string(kBridgeQuest) + "," +
                                   kCageQuest + "," + kBridgeQuest + "]}";
    try {
        s.Build<Quest>(twoBridges);
        FAIL() << "two bridge quests were accepted";
    } catch (const DataError& error) {
        // Children count from 0 and the cage sits between the bridges, so index 2 is the second
        // bridge, the entry at fault.
        EXPECT_EQ(error.Path(), "/children/2/settings");
        EXPECT_NE(std::string(error.what()).find("QuestBuildBridge"), std::string::npos) << error.what();
    }
}

TEST(QuestDataTest, ADeliveryQuestNeedsAPriceOfKnownResources) {
    // In order: no settings, an empty price, an unknown resource name and a count of zero.
    for (const char* json :
         {R"({"kind": "QuestCage"})", R"({"kind": "QuestCage", "settings": {"price": {}}})",
          R"({"kind": "QuestColumn", "settings": {"price": {"Wod": 3}}})",
          R"({"kind": "QuestColumn", "settings": {"price": {"Wood": 0}}})"}) {
        SCOPED_TRACE(json);
        QuestTestScene s;
        EXPECT_THROW(s.Build<Quest>(json), DataError);
    }
}

TEST(QuestDataTest, TheBossQuestNamesAZoneGuard) {
    QuestTestScene s;
    // The id does resolve, but to a plain node without a guard.
    const char* json = R"({"name": "G", "children": [{"id": "rock", "name": "Rock"},
        {"kind": "QuestBoss", "settings": {"boss": "rock"}}]})";
    EXPECT_THROW(s.Build<Quest>(json), DataError);
}

}  // namespace
}  // namespace eh::test
