#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "engine/device/Log.h"
#include "engine/storage/JsonRecord.h"
#include "game/boot/GameManager.h"
#include "game/core/VibrationController.h"
#include "game/ui/UIController.h"
#include "game/world/LocationZones.h"

namespace eh::test {
namespace {

using PlayerStorageLoad = SaveStoreTest;

TEST_F(PlayerStorageLoad, FirstStartWipesTheStoreAndWritesTheNewGameDocument) {
    kv.SetInt("PAT", 3);  // another part's key from an older installation
    LogCapture log;

    storage.LoadPlayer();

    EXPECT_TRUE(log.Contains("首次进入游戏"));
    EXPECT_FALSE(kv.HasKey("PAT"));
    EXPECT_EQ(kv.GetInt("isFirst"), 1);
    EXPECT_TRUE(storage.isLoad);
    ASSERT_TRUE(storage.concretePlayerData);
    EXPECT_EQ(Record().dateLastRateTry.value, kStartFileTime);

    storage.SavePlayer();
    EXPECT_EQ(kv.GetString("_playerSave_template"), Golden("new_game.json"));
    EXPECT_TRUE(log.Contains("保存"));
    EXPECT_TRUE(kv.Reopened().HasKey("_playerSave_template"));  // flushed
}

TEST_F(PlayerStorageLoad, AStoredDocumentIsReadAndStartsWithAFullDay) {
    PlayerData saved;
    saved.playerCoins = 42;
    saved.CurrencyTimeOfDay = TimeOfDay::Night;
    saved.CurrencySessionDuration = 37;
    saved.isMusicOn = false;
    saved.isVibrationOn = false;
    StoreDocument(WriteJson(saved));
    LogCapture log;

    storage.LoadPlayer();

    EXPECT_FALSE(log.Contains("首次进入游戏"));
    EXPECT_EQ(Record().playerCoins, 42);
    EXPECT_EQ(Record().CurrencySessionDuration, kDayLength);
    EXPECT_EQ(Record().CurrencyTimeOfDay, TimeOfDay::Night);  // only the length is reset
    EXPECT_FALSE(VibrationController::CanVibration);
    EXPECT_EQ(calls.front(), "music off, sound on");
}

TEST_F(PlayerStorageLoad, ADocumentWithoutIsFirstIsWipedAndANewGameStarts) {
    PlayerData saved;
    saved.playerCoins = 42;
    StoreDocument(WriteJson(saved), /*withIsFirst=*/false);

    storage.LoadPlayer();

    EXPECT_EQ(Record().playerCoins, 0);
    EXPECT_EQ(Record().CurrencyHealth, 20);
    EXPECT_EQ(kv.GetInt("isFirst"), 1);
}

TEST_F(PlayerStorageLoad, AnEmptyDocumentCountsAsNone) {
    kv.SetString("_playerSave_template", "");
    kv.SetInt("isFirst", 1);
    kv.SetInt("PAT", 1);

    storage.LoadPlayer();

    EXPECT_EQ(Record().CurrencyHealth, 20);
    EXPECT_FALSE(kv.HasKey("PAT"));  // the new game wipes the store
}

TEST_F(PlayerStorageLoad, UnreadableDocumentIsKeptBesideTheNewGame) {
    const std::string broken = R"({"playerCoins":"many","playerLevel":7)";
    StoreDocument(broken);
    LogCapture log;

    storage.LoadPlayer();

    // A new game is running...
    EXPECT_EQ(Record().playerCoins, 0);
    EXPECT_EQ(Record().CurrencyHealth, 20);
    // ...and the broken text survives, durably, under its own key and in a file.
    const std::string stamp = UtcClock::FormatForFileName(kStartFileTime);
    const std::string backupKey = "_playerSave_template.unreadable." + stamp;
    EXPECT_EQ(kv.Reopened().GetString(backupKey), broken);
    const auto file = dataDir / ("_playerSave_template.unreadable-" + stamp + ".json");
    EXPECT_EQ(ReadTextFile(file), broken);

    std::string errorLine;
    for (const auto& line : log.Lines())
        if (line.find("could not be read") != std::string::npos) errorLine = line;
    ASSERT_FALSE(errorLine.empty());
    EXPECT_NE(errorLine.find(backupKey), std::string::npos) << errorLine;
    EXPECT_NE(errorLine.find(file.string()), std::string::npos) << errorLine;

    // Saving the new game does not touch the kept copy.
    storage.SavePlayer();
    EXPECT_EQ(kv.Reopened().GetString(backupKey), broken);
}

TEST_F(PlayerStorageLoad, WrongTypeInsideTheDocumentIsNamedInTheLog) {
    StoreDocument(
        R"({"PlayerWorlds":[{"WorldType":0},{"WorldType":1,"WorldZones":{"playerZones":[{"ZoneIndex":"x"}]}}]})");
    LogCapture log;

    storage.LoadPlayer();

    bool named = false;
    for (const auto& line : log.Lines())
        named = named || (line.find("could not be read") != std::string::npos &&
                          line.find("ZoneIndex") != std::string::npos);
    EXPECT_TRUE(named);
}

TEST_F(PlayerStorageLoad, KeyThatCannotBeAFileNameStillKeepsTheCopy) {
    storage.playerPrefsSaveString = "../save/slot 1";
    kv.SetString(storage.playerPrefsSaveString, "{not json");
    kv.SetInt("isFirst", 1);

    storage.LoadPlayer();

    int keptFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        EXPECT_EQ(entry.path().parent_path(), dataDir);
        EXPECT_EQ(ReadTextFile(entry.path()), "{not json");
        ++keptFiles;
    }
    EXPECT_EQ(keptFiles, 1);
}

TEST_F(PlayerStorageLoad, SavingBeforeTheRecordIsLoadedWritesNothing) {
    storage.SavePlayer();
    storage.concretePlayerData = std::make_unique<PlayerData>();
    storage.SavePlayer();  // a record, but not loaded through LoadPlayer
    EXPECT_FALSE(kv.HasKey("_playerSave_template"));
    EXPECT_EQ(kv.SaveCount(), 0);

    storage.LoadPlayer();
    storage.concretePlayerData.reset();  // the loading screen forgets the record
    const int saves = kv.SaveCount();
    storage.SavePlayer();
    EXPECT_EQ(kv.SaveCount(), saves);
}

// The world-load order, as every part of the scene sees it.
class WorldLoadSequence : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        GameManager::PrepareToGenerationWorldAction.Add(
            this, [this] { calls.push_back("PrepareToGenerationWorld"); });
        GameManager::PlayerLoadedAction.Add(this, [this] { calls.push_back("PlayerLoaded"); });
        GameManager::PrepareLevelAction.Add(this, [this] { calls.push_back("PrepareLevel"); });
        GameManager::LevelStartAction.Add(this, [this] {
            calls.push_back(std::string("LevelStart InGame=") + (registry.InGame ? "true" : "false"));
        });
        UIController::ShowUIPanelAloneAction.Add(
            this, [this](UIPanelType panel) { calls.push_back("panel " + std::string(ToString(panel))); });
        LocationZones::UnlockedNewZoneAction.Add(this, [this] { calls.push_back("UnlockedNewZone"); });
    }
    void TearDown() override {
        GameManager::PrepareToGenerationWorldAction.Remove(this);
        GameManager::PlayerLoadedAction.Remove(this);
        GameManager::PrepareLevelAction.Remove(this);
        GameManager::LevelStartAction.Remove(this);
        UIController::ShowUIPanelAloneAction.Remove(this);
        LocationZones::UnlockedNewZoneAction.Remove(this);
        SaveStoreTest::TearDown();
    }
};

TEST_F(WorldLoadSequence, LoadPlayerRunsTheStepsInOrder) {
    storage.LoadPlayer();

    const std::vector<std::string> expected = {
        "music on, sound on", "camera Game 0",  "camera off", "PrepareToGenerationWorld",
        "generate Basic",     "PlayerLoaded",   "spawn",      "zones",
        "PrepareLevel",       "builds",         "camera on",  "LevelStart InGame=true",
        "panel Game",         "UnlockedNewZone"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(registry.InGame);
}

TEST_F(WorldLoadSequence, PortalPreparationRunsBeforeThePlayerIsLoaded) {
    storage.LoadPlayer();
    calls.clear();
    registry.LocationLoaded = true;
    storage.hooks.loadZones = [this](LocationZones*, std::function<void()>) {
        calls.push_back("zones");  // zones still loading: the rest waits
    };

    storage.LoadWorld(WorldType::Tutorial, [this] { calls.push_back("prepared"); });

    const std::vector<std::string> expected = {
        "camera off", "PrepareToGenerationWorld", "generate Tutorial", "prepared", "PlayerLoaded", "spawn",
        "zones"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Record().ConcreteWorld, WorldType::Tutorial);
    EXPECT_FALSE(registry.InGame);
    EXPECT_FALSE(registry.LocationLoaded);
}

TEST_F(WorldLoadSequence, ConsentPanelOnlyWhenTermsAreRequiredAndNotAccepted) {
    struct Case {
        bool needShowTerms;
        bool accepted;
        const char* panel;
    };
    for (const Case c : {Case{false, false, "panel Game"}, Case{true, false, "panel GDPR"},
                         Case{true, true, "panel Game"}}) {
        calls.clear();
        storage.NeedShowTerms = c.needShowTerms;
        if (!storage.concretePlayerData) storage.LoadPlayer();
        Record().IsGDPRUsed = c.accepted;
        calls.clear();
        storage.LoadWorld(WorldType::Basic, nullptr);
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.panel), calls.end())
            << c.needShowTerms << c.accepted;
    }
}

}  // namespace
}  // namespace eh::test
