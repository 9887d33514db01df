/*
 * Drives a GameApp frame by frame from construction into play and checks what start-up raises,
 * shows, reads and writes. Each test works in its own temporary directory; apps started in turn on
 * that directory share it, so what one saves the next one loads. Saved documents and copied
 * content are altered before a start to show how they are treated: odd values in a save are
 * tolerated, while broken content makes the constructor throw DataError. The event journal and log
 * captures have to exist before the events they record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/boot/GameApp.h"
#include "game/boot/GameManager.h"
#include "game/config/GameData.h"
#include "game/core/DependencyContainer.h"
#include "game/core/SharedAssets.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIController.h"
#include "game/world/LocationZones.h"

namespace eh {
namespace {

class TempDir {
public:
    TempDir() {
        // A writable array, because mkdtemp replaces the trailing X characters in place with the
        // unique part of the name.
        char pattern[] = "/tmp/emberhold-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Records the start-up's events in the order they are raised.
class EventJournal {
public:
    std::vector<std::string> lines;
    // The events are static and the callbacks capture this, so the object's address serves as the
    // key for removal and must not change. Create the journal before the app to catch the first
    // events.
    EventJournal() {
        GameManager::GameStartAction.Add(this, [this] { lines.push_back("GameStart"); });
        GameManager::PrepareToGenerationWorldAction.Add(
            this, [this] { lines.push_back("PrepareToGenerationWorld"); });
        GameManager::PlayerLoadedAction.Add(this, [this] { lines.push_back("PlayerLoaded"); });
        GameManager::PrepareLevelAction.Add(this, [this] { lines.push_back("PrepareLevel"); });
        GameManager::LevelStartAction.Add(this, [this] { lines.push_back("LevelStart"); });
        LocationZones::ZonesLoadedAction.Add(this, [this] { lines.push_back("ZonesLoaded"); });
        LocationZones::UnlockedNewZoneAction.Add(this, [this] { lines.push_back("UnlockedNewZone"); });
        UIController::ShowUIPanelAloneAction.Add(
            this, [this](UIPanelType t) { lines.push_back("Panel " + std::string(ToString(t))); });
    }
    // Without the removal the static events would keep calling into a destroyed journal in later
    // tests.
    ~EventJournal() {
        GameManager::GameStartAction.Remove(this);
        GameManager::PrepareToGenerationWorldAction.Remove(this);
        GameManager::PlayerLoadedAction.Remove(this);
        GameManager::PrepareLevelAction.Remove(this);
        GameManager::LevelStartAction.Remove(this);
        LocationZones::ZonesLoadedAction.Remove(this);
        LocationZones::UnlockedNewZoneAction.Remove(this);
        UIController::ShowUIPanelAloneAction.Remove(this);
    }
};

class StartupTest : public ::testing::Test {
protected:
    // Time is static and would otherwise carry over from an earlier test in the process.
    void SetUp() override { Time::Reset(); }

    // Each call uses the same directory and seed, so a second app in a test finds the first one's
    // save.
    std::unique_ptr<GameApp> NewApp() {
        GameAppOptions options;
        options.dataDir = dir.Path();
        options.seed = 7;
        options.tutorialDone = true;  // the clock runs from the start
        return std::make_unique<GameApp>(options);
    }
    // Runs frames until play begins; returns how many it took (or -1).
    static int RunToPlay(GameApp& app, int limit = 2000) {
        // The default limit of 2000 frames at 1/60 s is about 33 s of game time. Counting from 1
        // keeps every success above 0, which is what callers assert.
        for (int i = 1; i <= limit; ++i) {
            app.Tick(1.0f / 60.0f);
            if (app.InPlay()) return i;
        }
        return -1;
    }

    TempDir dir;
};

TEST_F(StartupTest, EventsAndPanelsFollowTheLoadOrder) {
    EventJournal journal;
    auto app = NewApp();
    ASSERT_GT(RunToPlay(*app), 0);
    // The clock's first Day asks for the attack warning at the level start; the load's own request
    // for the game panel replaces it at once, on a first start with the terms panel in its place.
    const std::vector<std::string> expected{
        "GameStart",    "Panel Promo", "PrepareToGenerationWorld", "PlayerLoaded", "ZonesLoaded",
        "PrepareLevel", "LevelStart",  "Panel PopUpAttack",        "Panel GDPR",   "UnlockedNewZone"};
    EXPECT_EQ(journal.lines, expected);
    // The terms are accepted for the player half a second later, and the game panel follows.
    for (int i = 0; i < 60; ++i)
        app->Tick(1.0f / 60.0f);
    // The 60 frames above make one second, enough to pass the half second. The size check is fatal
    // because the next line indexes past the expected events.
    ASSERT_GT(journal.lines.size(), expected.size());
    EXPECT_EQ(journal.lines[expected.size()], "Panel Game");
}

TEST_F(StartupTest, LoadingPanelShowsItsStepsAndProgress) {
    auto app = NewApp();
    std::vector<std::string> texts;
    for (int i = 0; i < 2000 && !app->InPlay(); ++i) {
        app->Tick(1.0f / 60.0f);
        const std::string& t = app->Loading().progressText;
        // Frames that repeat the last text are skipped, so the list holds one entry per change.
        if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    ASSERT_TRUE(app->InPlay());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "加载中...");
    EXPECT_EQ(texts[1], "加载角色...");
    EXPECT_EQ(LoadingPanel::ProgressText(36, "进度: ", 3, 12), "<size=28>进度: </size>3/12");
    // Searching backwards from position 0 yields 0 only when the text starts with the prefix.
    EXPECT_EQ(app->Loading().versionText.rfind("ver.", 0), 0u);
    EXPECT_TRUE(app->Loading().progressFinished);
    EXPECT_EQ(app->Loading().barValue, app->Loading().barMaxValue);
}

TEST_F(StartupTest, NothingIsSavedBeforeTheRecordIsLoaded) {
    auto app = NewApp();
    // Notifications that save during play arrive here before a record is loaded; a save now could
    // replace stored progress with an empty record.
    app->NotifyQuit();
    app->NotifyFocus(false);
    EXPECT_FALSE(app->Store().HasKey(app->Storage().playerPrefsSaveString));
    app->Tick(1.0f / 60.0f);  // within the loading panel's first 0.1 s
    app->NotifyPause(true);
    EXPECT_FALSE(app->Store().HasKey(app->Storage().playerPrefsSaveString));
}

TEST_F(StartupTest, ASecondStartReadsTheSavedRecord) {
    {
        LogCapture log;
        auto app = NewApp();
        ASSERT_GT(RunToPlay(*app), 0);
        EXPECT_TRUE(log.Contains("首次进入游戏"));
        // The level changes in memory and the pause writes it. A new record has level 1, so 4 more
        // gives the 5 read back by the second app.
        app->Storage().concretePlayerData->AddPlayerLevel(4);
        app->NotifyPause(true);
        EXPECT_TRUE(log.Contains("保存"));
    }
    LogCapture log;
    auto app = NewApp();
    ASSERT_GT(RunToPlay(*app), 0);
    EXPECT_FALSE(log.Contains("首次进入游戏"));
    EXPECT_EQ(app->Storage().concretePlayerData->PlayerLevel(), 5);
}

TEST_F(StartupTest, ASavedWorldTheGameDoesNotHaveLoadsTheBasicWorld) {
    {
        auto app = NewApp();
        ASSERT_GT(RunToPlay(*app), 0);
        app->Storage().concretePlayerData->AddPlayerLevel(2);
        app->Storage().concretePlayerData->ConcreteWorld = static_cast<WorldType>(7);
        app->NotifyPause(true);
    }
    // The first pass finds world 7, falls back to Basic and saves that on pause, so the second
    // pass finds a known world and stays quiet. The level of 3 in both shows that the player's
    // progress survives the fallback.
    for (int start = 0; start < 2; ++start) {
        LogCapture log;
        auto app = NewApp();
        ASSERT_GT(RunToPlay(*app), 0) << "start " << start << " stayed on the loading screen";
        EXPECT_EQ(app->Storage().concretePlayerData->ConcreteWorld, WorldType::Basic);
        EXPECT_EQ(app->Registry().CurrencyWorld->WorldType, WorldType::Basic);
        EXPECT_EQ(app->Storage().concretePlayerData->PlayerLevel(), 3);
        // Said once, at the start that found the unknown world.
        EXPECT_EQ(log.Contains("The world 7 cannot be loaded; the Basic world is loaded instead"),
                  start == 0);
        app->NotifyPause(true);
    }
}

// Whatever a saved document holds, the game plays: levels beyond their table, negative counts,
// zones the world does not have, numbers no enumeration knows.
TEST_F(StartupTest, ADocumentWithOutOfRangeValuesPlaysAndKeepsWhatItCannotUse) {
    { ASSERT_GT(RunToPlay(*NewApp()), 0); }
    // The temporary app above has already been destroyed here, so its saved document is complete
    // and the database can be opened directly.
    const std::filesystem::path database = std::filesystem::path(dir.Path()) / "emberhold.db";
    {
        SqliteKeyValueStore store(database);
        auto document = nlohmann::ordered_json::parse(store.GetString("_playerSave_template"));
        document["playerCoins"] = -50;
        document["CurrencyTimeOfDay"] = 5;
        // The count 2147483600 lies 47 below the largest 32-bit int, so gaining more than that
        // would overflow a plain sum.
        document["playerInventory"]["inventoryItems"] = nlohmann::ordered_json::parse(
            R"([{"ResourceType":0,"Count":-7,"Total":3},{"ResourceType":99,"Count":5,"Total":5},)"
            R"({"ResourceType":1,"Count":2147483600,"Total":2147483600}])");
        auto& basic = document["PlayerWorlds"][1];
        // Level 99 lies past the table and must load as its last level, -2 must load as 0, and the
        // unknown building 77 must keep its 3.
        basic["WorldBuilds"]["playerBuilds"] = nlohmann::ordered_json::parse(
            R"([{"BuildType":4,"BuildLevel":99,"CollectedResourcesLevel":[]},{"BuildType":77,"BuildLevel":3},)"
            R"({"BuildType":5,"BuildLevel":-2,"CollectedResourcesLevel":[]}])");
        basic["WorldWorkbenches"]["playerWorkbenches"] = nlohmann::ordered_json::parse(
            R"([{"WorkbenchType":0,"CollectedCount":-4,"CraftedCount":-9},{"WorkbenchType":9,"CollectedCount":4}])");
        basic["WorldZones"]["playerZones"].push_back({{"ZoneIndex", 999}, {"Locked", false}});
        // Written back and closed with the block, before the next app opens the same database.
        store.SetString("_playerSave_template", document.dump());
        store.Save();
    }

    auto app = NewApp();
    ASSERT_GT(RunToPlay(*app), 0);
    // Ten seconds of play, so the odd values also pass through the running game and not just the
    // loader.
    for (int frame = 0; frame < 600; ++frame)
        app->Tick(1.0f / 60.0f);
    PlayerData& record = *app->Storage().concretePlayerData;
    const PlayerWorld& basic = record.GetCurrencyWorld(WorldType::Basic);
    // Levels count from 0, so the last is one less than the number of entries: 4 entries would
    // make it 3.
    const int lastFireplaceLevel =
        static_cast<int>(
            app->Assets().gameData->BuildBalances().GetBuildUpgradeResources(BuildType::Fireplace).size()) -
        1;
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(BuildType::Fireplace), lastFireplaceLevel);
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(BuildType::MainBuild), 0);
    EXPECT_EQ(basic.WorldBuilds.GetBuildLevel(static_cast<BuildType>(77)), 3);
    EXPECT_EQ(record.playerInventory.GetResourceCount(ResourceType::Wood), 0);
    EXPECT_EQ(record.playerInventory.GetResourceCount(static_cast<ResourceType>(99)), 5);
    for (const PlayerZone& zone : basic.WorldZones.playerZones)
        EXPECT_NE(zone.ZoneIndex, 999);
    EXPECT_EQ(record.playerCoins, 0);
}

// The save store's parameters and the managers' settings are read from the data, not built in.
TEST_F(StartupTest, StoreAndManagerSettingsComeFromTheAuthoredData) {
    // The edits go to a copy, so the shared data directory stays as it is for other tests.
    const std::filesystem::path content = std::filesystem::path(dir.Path()) / "content";
    std::filesystem::copy(EH_DATA_DIR, content, std::filesystem::copy_options::recursive);
    auto edit = [&](const char* file, const std::function<void(nlohmann::ordered_json&)>& change) {
        const std::filesystem::path path = content / "config" / file;
        // The input stream is a temporary that closes at the end of this statement, before the
        // output stream below truncates the same file.
        auto json = nlohmann::ordered_json::parse(std::ifstream(path));
        change(json);
        std::ofstream(path) << json.dump(1);
    };
    edit("player_storage.json", [](nlohmann::ordered_json& d) {
        d["NeedShowTerms"] = true;
        d["PlayerParams"]["BaseSpeed"] = 4;
        d["PlayerParams"]["CameraBaseOffset"] = {0, 9, 6};
        d["PlayerTutorial"]["TutorialTasks"][0]["TutorialTaskValue"] = 7;
    });
    edit("scene_settings.json", [](nlohmann::ordered_json& d) {
        d["GameManager"]["targetFrameRate"] = 90;
        d["AutoSaver"]["autoSaveDelay"] = 15;
    });
    EventJournal journal;
    LogCapture log;
    // Built by hand instead of with NewApp, which takes no content directory and marks the
    // tutorial as done.
    GameAppOptions options;
    options.dataDir = dir.Path() + "/save";
    options.contentDir = content.string();
    options.seed = 7;
    GameApp app(options);
    ASSERT_GT(RunToPlay(app), 0);
    // 31 seconds hold two saves at a delay of 15 s, and the spare second leaves room for rounding
    // in the summed frame times. A third would come at 45 s.
    for (int frame = 0; frame < 31 * 60; ++frame)
        app.Tick(1.0f / 60.0f);

    const PlayerStorage& storage = app.Storage();
    EXPECT_EQ(storage.PlayerParams.BaseSpeed, 4.0f);
    EXPECT_EQ(storage.PlayerParams.CameraBaseOffset, glm::vec3(0, 9, 6));
    ASSERT_FALSE(storage.PlayerTutorial.TutorialTasks.empty());
    EXPECT_EQ(storage.PlayerTutorial.TutorialTasks[0].TutorialTaskValue, 7);
    EXPECT_EQ(Time::targetFrameRate, 90);
    EXPECT_EQ(log.Count("AutoSaverWork"), 2u);  // at 15 s and 30 s of play
    EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "Panel GDPR"), journal.lines.end());
}

// Content with which a world could never finish loading, or settings out of their range, stop
// start-up, in a check of the data and in a normal start alike, before anything is written.
TEST_F(StartupTest, BrokenContentStopsStartUpBeforeAnythingIsWritten) {
    using Json = nlohmann::ordered_json;
    // Erasing invalidates the iterators, so the function returns right after the first match.
    auto dropLocation = [](Json& world) {
        auto& objects = world["objects"];
        for (auto object = objects.begin(); object != objects.end(); ++object)
            if ((*object)["kind"] == "Location") {
                objects.erase(object);
                return;
            }
    };
    struct Case {
        const char* file;
        std::function<void(Json&)> breakIt;
        const char* problem;
    };
    // With no worlds at all the error names Tutorial; a separate case leaves the others in place
    // to reach the error for Basic.
    const Case cases[] = {
        {"config/locations.json", [](Json& d) { d["worlds"] = Json::array(); },
         "no entry for the world Tutorial"},
        {"config/locations.json",
         [](Json& d) {
             Json kept = Json::array();
             for (const Json& world : d["worlds"])
                 if (world["WorldType"] != "Basic") kept.push_back(world);
             d["worlds"] = kept;
         },
         "no entry for the world Basic"},
        {"worlds/Tutorial.json", dropLocation, "no object of kind Location with the WorldType Tutorial"},
        {"config/scene_settings.json", [](Json& d) { d["GameManager"]["targetFrameRate"] = 0; },
         "must be above 0, found 0"},
        {"config/scene_settings.json", [](Json& d) { d["AutoSaver"]["autoSaveDelay"] = -5; },
         "must be above 0, found -5"},
    };
    // Numbers the directories. It is increased only at its second use, so content and saves of a
    // case share a number and no case sees another's files.
    int run = 0;
    for (const Case& c : cases) {
        const std::filesystem::path content =
            std::filesystem::path(dir.Path()) / ("content" + std::to_string(run));
        const std::filesystem::path saves =
            std::filesystem::path(dir.Path()) / ("save" + std::to_string(run++));
        std::filesystem::copy(EH_DATA_DIR, content, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = content / c.file;
        Json json = Json::parse(std::ifstream(file));
        c.breakIt(json);
        std::ofstream(file) << json.dump(1);

        for (const bool validateOnly : {true, false}) {
            GameAppOptions options;
            options.contentDir = content.string();
            options.dataDir = saves.string();
            options.validateOnly = validateOnly;
            options.seed = 1;
            try {
                // The constructor itself must throw. ADD_FAILURE does not return, so the remaining
                // modes and cases still run.
                GameApp app(options);
                ADD_FAILURE() << c.file << " was accepted";
            } catch (const DataError& error) {
                EXPECT_EQ(error.File(), file.string());
                EXPECT_EQ(error.Problem(), c.problem);
            }
        }
        // Checked after both modes, so it covers the normal start as well as the data check.
        EXPECT_FALSE(std::filesystem::exists(saves / "emberhold.db")) << c.file;
    }
}

}  // namespace
}  // namespace eh
