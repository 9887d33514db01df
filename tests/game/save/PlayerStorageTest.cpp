/*
 * Exercises the save store from LoadPlayer to SavePlayer: a first start, a stored document,
 * damaged documents, values out of range, and the steps by which a world is loaded. The tests
 * share the fixture's state: the in-memory store kv, the storage under test, the calls list, the
 * data directory and a test clock. A typical case puts a document and isFirst into kv, calls
 * LoadPlayer, then looks at the record, the log and the store as it would be reopened. SavePlayer
 * writes nothing until LoadPlayer has run. Faulty documents are copied to a backup key and a file.
 */
#include <gtest/gtest.h>

#include <functional>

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

    // With no isFirst in the store this counts as a first start: the whole store is cleared,
    // foreign keys included, and isFirst is set to 1.
    storage.LoadPlayer();

    EXPECT_TRUE(log.Contains("首次进入游戏"));
    EXPECT_FALSE(kv.HasKey("PAT"));
    EXPECT_EQ(kv.GetInt("isFirst"), 1);
    EXPECT_TRUE(storage.isLoad);
    ASSERT_TRUE(storage.concretePlayerData);
    // The pause before the first rating prompt is counted from this date, so a new game has to set
    // it rather than leave it at 0.
    EXPECT_EQ(Record().dateLastRateTry.value, kStartFileTime);

    storage.SavePlayer();
    // Compared byte for byte with the golden file, so a changed default, key name or key order
    // shows up here.
    EXPECT_EQ(kv.GetString("_playerSave_template"), Golden("new_game.json"));
    EXPECT_TRUE(log.Contains("保存"));
    EXPECT_TRUE(kv.Reopened().HasKey("_playerSave_template"));  // flushed
}

TEST_F(PlayerStorageLoad, AStoredDocumentIsReadAndStartsWithAFullDay) {
    PlayerData saved;
    saved.playerCoins = 42;
    saved.CurrencyTimeOfDay = TimeOfDay::Night;
    // A part-used day; loading replaces it with kDayLength, while the time of day stays Night.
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
    // The stored sound settings are applied first, before any step of the world load adds to
    // calls.
    EXPECT_EQ(calls.front(), "music off, sound on");
}

TEST_F(PlayerStorageLoad, ADocumentWithoutIsFirstIsWipedAndANewGameStarts) {
    PlayerData saved;
    saved.playerCoins = 42;
    StoreDocument(WriteJson(saved), /*withIsFirst=*/false);

    storage.LoadPlayer();

    EXPECT_EQ(Record().playerCoins, 0);
    // 20 is the health of a started new game; a bare PlayerData has 100, so this shows that the
    // new-game path ran.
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
    // The closing brace is missing, so the text as a whole fails to parse, and the load ends in a
    // new game instead of falling back for single fields.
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
    // Valid JSON, but ZoneIndex holds text where a number belongs, so the log has to name the
    // field and not just report a failed parse.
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

// Every store fault that ends in a new game keeps the stored document first, exactly as it was,
// and says where.
TEST_F(PlayerStorageLoad, EveryFaultThatStartsANewGameKeepsTheDocumentFirst) {
    PlayerData saved;
    saved.playerCoins = 42;
    const std::string progress = WriteJson(saved);
    struct Case {
        const char* name;
        std::function<void(MemoryKeyValueStore&)> store;
        // The exact text the backup must hold; a document stored as the integer 12345 is kept as
        // the text "12345".
        std::string kept;
    };
    const Case cases[] = {
        {"no isFirst", [&](MemoryKeyValueStore& s) { s.SetString("_playerSave_template", progress); },
         progress},
        {"isFirst 2",
         [&](MemoryKeyValueStore& s) {
             s.SetString("_playerSave_template", progress);
             s.SetInt("isFirst", 2);
         },
         progress},
        {"isFirst as text",
         [&](MemoryKeyValueStore& s) {
             s.SetString("_playerSave_template", progress);
             s.SetString("isFirst", "1");
         },
         progress},
        {"a document stored as an integer",
         [](MemoryKeyValueStore& s) {
             s.SetInt("_playerSave_template", 12345);
             s.SetInt("isFirst", 1);
         },
         "12345"},
        {"an empty document",
         [](MemoryKeyValueStore& s) {
             s.SetString("_playerSave_template", "");
             s.SetInt("isFirst", 1);
         },
         ""},
        {"malformed text",
         [](MemoryKeyValueStore& s) {
             s.SetString("_playerSave_template", "{\"playerCoins\":");
             s.SetInt("isFirst", 1);
         },
         "{\"playerCoins\":"},
    };
    const std::string stamp = UtcClock::FormatForFileName(kStartFileTime);
    const std::string backupKey = "_playerSave_template.unreadable." + stamp;
    const auto file = dataDir / ("_playerSave_template.unreadable-" + stamp + ".json");
    for (const Case& c : cases) {
        // The cases run at the same clock time and so expect the same backup key and file name.
        // Replacing the store and removing the file keeps a copy from the previous case from
        // satisfying the checks or pushing the new one to a suffixed name.
        kv = MemoryKeyValueStore();
        storage.concretePlayerData.reset();
        std::filesystem::remove(file);
        c.store(kv);
        kv.Save();
        LogCapture log;

        storage.LoadPlayer();

        EXPECT_EQ(Record().playerCoins, 0) << c.name;
        EXPECT_EQ(Record().CurrencyHealth, 20) << c.name;
        EXPECT_EQ(kv.GetInt("isFirst"), 1) << c.name;
        // Asked separately because the kept text is empty in the empty-document case, and
        // comparing texts alone might not tell an empty copy from a missing one.
        EXPECT_TRUE(kv.Reopened().HasKey(backupKey)) << c.name;
        EXPECT_EQ(kv.Reopened().GetString(backupKey), c.kept) << c.name;
        EXPECT_TRUE(std::filesystem::exists(file)) << c.name;
        EXPECT_EQ(ReadTextFile(file), c.kept) << c.name;
        bool named = false;
        for (const auto& line : log.Lines())
            named = named || (line.find("a new game was started") != std::string::npos &&
                              line.find(backupKey) != std::string::npos);
        EXPECT_TRUE(named) << c.name;
    }
}

TEST_F(PlayerStorageLoad, KeptCopiesOutliveLaterRecoveriesAndNewGames) {
    StoreDocument("{broken one");
    storage.LoadPlayer();
    const std::string firstKey =
        "_playerSave_template.unreadable." + UtcClock::FormatForFileName(kStartFileTime);

    // A second recovery in the same second, one later on, and a plain first start on top.
    for (const char* broken : {"{broken two", "{broken three"}) {
        // The clock is not moved, so all three copies want the same name: the first takes it, the
        // next two get "-2" and "-3".
        storage.concretePlayerData.reset();
        StoreDocument(broken);
        storage.LoadPlayer();
    }
    UtcClock::Advance(60.0);
    // Has to come before the reset, since saving without a record writes nothing. It stores the
    // new game's document, which becomes the fourth kept copy once isFirst is gone.
    storage.SavePlayer();
    storage.concretePlayerData.reset();
    kv.DeleteKey("isFirst");
    kv.Save();
    storage.LoadPlayer();

    const MemoryKeyValueStore reopened = kv.Reopened();
    EXPECT_EQ(reopened.GetString(firstKey), "{broken one");
    EXPECT_EQ(reopened.GetString(firstKey + "-2"), "{broken two");
    EXPECT_EQ(reopened.GetString(firstKey + "-3"), "{broken three");
    EXPECT_EQ(reopened.KeysWithPrefix(storage.KeptCopyPrefix()).size(), 4u);  // the new game's own copy too
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 4);
}

TEST_F(PlayerStorageLoad, AFieldThatCannotBeReadFallsBackAndEverythingElseLoads) {
    PlayerData saved;
    saved.playerCoins = 42;
    saved.playerLevel = 6;
    saved.GetCurrencyWorld().WorldBuilds.UpdateBuildLevel(BuildType::Fireplace, 2);
    saved.GetCurrencyWorld().WorldZones.ChangeZoneData(3, false, {});
    // Edited as JSON because a PlayerData could not hold these values: text for a level, a zone
    // without a usable index, a build level of 2.5.
    OrderedJson document = ToJson(saved);
    document["playerLevel"] = "seven";
    // Appended after zone 3, so the bad entry is playerZones[1] in the log path; index 1 of
    // PlayerWorlds is Basic in a fresh record.
    document["PlayerWorlds"][1]["WorldZones"]["playerZones"].push_back(
        {{"ZoneIndex", "x"}, {"Locked", false}});
    document["PlayerWorlds"][1]["WorldBuilds"]["playerBuilds"][0]["BuildLevel"] = 2.5;
    const std::string text = WriteJsonText(document);
    StoreDocument(text);
    LogCapture log;

    storage.LoadPlayer();

    EXPECT_EQ(Record().playerCoins, 42);
    EXPECT_EQ(Record().playerLevel, 1);  // its new-record default
    const PlayerWorld& basic = Record().GetCurrencyWorld(WorldType::Basic);
    EXPECT_FALSE(basic.WorldZones.playerZones.at(0).Locked);
    EXPECT_EQ(basic.WorldZones.playerZones.size(), 1u);  // the zone without a readable index is left out
    // The level was 2 before the edit; the unreadable 2.5 is neither rounded nor truncated but
    // falls back to 0.
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(BuildType::Fireplace), 0);
    for (const char* path : {"could not be read at playerLevel: expected a number, found string",
                             "could not be read at PlayerWorlds[1].WorldZones.playerZones[1].ZoneIndex: "
                             "expected a number, found "
                             "string; the entry was left out",
                             "could not be read at PlayerWorlds[1].WorldBuilds.playerBuilds[0].BuildLevel: "
                             "expected a whole number"})
        EXPECT_TRUE(log.Contains(path)) << path;
    const std::string backupKey =
        "_playerSave_template.unreadable." + UtcClock::FormatForFileName(kStartFileTime);
    // No new game was started, yet the whole original text is kept, because the next save would
    // write the fallback values over it.
    EXPECT_EQ(kv.Reopened().GetString(backupKey), text);
    EXPECT_TRUE(log.Contains("everything else was loaded"));
    EXPECT_FALSE(log.Contains("首次进入游戏"));
}

TEST_F(PlayerStorageLoad, RecordsWithoutTheirTypeOrTwiceForOneWorldHideNothing) {
    struct Case {
        const char* name;
        const char* worlds;
    };
    // Basic's progress sits in the second record in both.
    const Case cases[] = {
        {"a first record without WorldType",
         R"([{"WorldBuilds":{"playerBuilds":[{"BuildType":0,"BuildLevel":1}]}},)"
         R"({"WorldType":1,"WorldBuilds":{"playerBuilds":[{"BuildType":4,"BuildLevel":2}]},)"
         R"("WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":false}]}}])"},
        {"two records of Basic",
         R"([{"WorldType":0},{"WorldType":1,"WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":true}]}},)"
         R"({"WorldType":1,"WorldBuilds":{"playerBuilds":[{"BuildType":4,"BuildLevel":2}]},)"
         R"("WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":false}]}}])"},
    };
    // Both cases must end with one record per world. In the second, the two Basic records are
    // merged: Fireplace level 2 comes from the later one, and zone 3, locked in one and unlocked
    // in the other, ends up there once and unlocked.
    for (const Case& c : cases) {
        storage.concretePlayerData.reset();
        StoreDocument(std::string(R"({"playerCoins":5,"PlayerWorlds":)") + c.worlds + "}");

        storage.LoadPlayer();

        EXPECT_EQ(Record().playerCoins, 5) << c.name;
        ASSERT_EQ(Record().PlayerWorlds.size(), 2u) << c.name;
        const PlayerWorld& basic = Record().GetCurrencyWorld(WorldType::Basic);
        EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(BuildType::Fireplace), 2) << c.name;
        ASSERT_EQ(basic.WorldZones.playerZones.size(), 1u) << c.name;
        EXPECT_FALSE(basic.WorldZones.playerZones[0].Locked) << c.name;
    }
    // The record without a type is the Tutorial's.
    EXPECT_EQ(Record().GetCurrencyWorld(WorldType::Tutorial).WorldBuilds.playerBuilds.size(), 0u);
}

TEST_F(PlayerStorageLoad, OutOfRangeValuesAreMendedAndUnknownNumbersKept) {
    // The limits that mending measures against: Fireplace level 99 becomes 3, and 100000 collected
    // wood becomes 60, the amount set for zone 3. Zone 999 is not listed for Basic, so its record
    // is dropped.
    storage.limits.lastBuildLevels = {{BuildType::Fireplace, 3}, {BuildType::MainBuild, 4}};
    storage.limits.worlds = {{WorldType::Basic, {{3, {InventoryItem(ResourceType::Wood, 60)}}}}};
    StoreDocument(
        R"({"playerCoins":-5,"playerInventory":{"inventoryItems":[{"ResourceType":0,"Count":-7,"Total":3},)"
        R"({"ResourceType":99,"Count":5,"Total":5}]},"PlayerWorlds":[{"WorldType":0},{"WorldType":1,)"
        R"("WorldBuilds":{"playerBuilds":[{"BuildType":4,"BuildLevel":99},{"BuildType":5,"BuildLevel":-2},)"
        R"({"BuildType":77,"BuildLevel":3}]},"WorldZones":{"playerZones":[{"ZoneIndex":3,"Locked":true,)"
        R"("CollectedResources":[{"ResourceType":0,"CollectedCount":100000}]},{"ZoneIndex":999,"Locked":false}]}}]})");
    LogCapture log;

    storage.LoadPlayer();

    EXPECT_EQ(Record().playerCoins, 0);
    EXPECT_EQ(Record().playerInventory.GetResourceCount(ResourceType::Wood), 0);
    // Unknown type numbers pass through untouched, 99 here and build 77 below, which has no entry
    // in the limits; the save further down writes both back.
    EXPECT_EQ(Record().playerInventory.GetResourceCount(static_cast<ResourceType>(99)), 5);
    const PlayerWorld& basic = Record().GetCurrencyWorld(WorldType::Basic);
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(BuildType::Fireplace), 3);
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(BuildType::MainBuild), 0);
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(static_cast<BuildType>(77)), 3);
    ASSERT_EQ(basic.WorldZones.playerZones.size(), 1u);
    EXPECT_EQ(basic.WorldZones.playerZones[0].CollectedResources.at(0).CollectedCount, 60);
    for (const char* line :
         {"mended at playerCoins: -5 is below 0; now 0",
          "mended at PlayerWorlds[WorldType 1 (Basic)].WorldBuilds.playerBuilds[BuildType 4 (Fireplace)]."
          "BuildLevel: 99 is beyond the last level 3 of its cost table; now 3",
          "mended at PlayerWorlds[WorldType 1 (Basic)].WorldZones.playerZones[ZoneIndex 999]: the world has "
          "no "
          "zone 999; the record was left out"})
        EXPECT_TRUE(log.Contains(line)) << line;

    storage.SavePlayer();
    const std::string saved = kv.GetString("_playerSave_template");
    EXPECT_NE(saved.find(R"({"ResourceType":99,"Count":5,"Total":5})"), std::string::npos);
    EXPECT_NE(saved.find(R"({"BuildType":77,"BuildLevel":3,)"), std::string::npos);
}

TEST_F(PlayerStorageLoad, TheLogCarriesTheDocumentsSizeNotItsText) {
    PlayerData saved;
    // A number distinctive enough that finding it in the log would mean the document's text was
    // written there.
    saved.playerCoins = 987654;
    const std::string text = WriteJson(saved);
    StoreDocument(text);
    LogCapture log;

    storage.LoadPlayer();

    EXPECT_EQ(Record().playerCoins, 987654);
    EXPECT_FALSE(log.Contains("987654"));
    EXPECT_TRUE(log.Contains("save document: " + std::to_string(text.size()) + " bytes"));
}

TEST_F(PlayerStorageLoad, KeyThatCannotBeAFileNameStillKeepsTheCopy) {
    // Used as a path, this key would lead out of dataDir, so the file name cannot simply repeat
    // it. Finding exactly one file in dataDir shows where the copy went.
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
        // The base fixture is set up first and torn down last, so its state exists for as long as
        // the handlers below can be called.
        SaveStoreTest::SetUp();
        GameManager::PrepareToGenerationWorldAction.Add(
            this, [this] { calls.push_back("PrepareToGenerationWorld"); });
        GameManager::PlayerLoadedAction.Add(this, [this] { calls.push_back("PlayerLoaded"); });
        GameManager::PrepareLevelAction.Add(this, [this] { calls.push_back("PrepareLevel"); });
        GameManager::LevelStartAction.Add(this, [this] {
            // InGame is read at the moment the action fires, which shows that it is already set
            // when the handlers of LevelStart run.
            calls.push_back(std::string("LevelStart InGame=") + (registry.InGame ? "true" : "false"));
        });
        UIController::ShowUIPanelAloneAction.Add(
            this, [this](UIPanelType panel) { calls.push_back("panel " + std::string(ToString(panel))); });
        LocationZones::UnlockedNewZoneAction.Add(this, [this] { calls.push_back("UnlockedNewZone"); });
    }
    void TearDown() override {
        // The actions are static and outlive this object, and the handlers capture this; one left
        // behind would be called on a destroyed fixture in a later test.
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

    // The whole list is compared, so an extra or repeated step fails as well as a wrong order.
    // Sound settings come before the camera, the world is generated before the player is spawned,
    // and the panel opens only after LevelStart.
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
    // Set to true so that the check for false below proves LoadWorld cleared it.
    registry.LocationLoaded = true;
    // The second argument is the continuation; this stub never calls it, so the sequence stops
    // after the zones and neither PrepareLevel nor LevelStart appears.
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
        // Loading the player already opens a panel on the first pass, so the list is cleared again
        // and only the panel of LoadWorld counts.
        calls.clear();
        storage.LoadWorld(WorldType::Basic, nullptr);
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.panel), calls.end())
            << c.needShowTerms << c.accepted;
    }
}

}  // namespace
}  // namespace eh::test
