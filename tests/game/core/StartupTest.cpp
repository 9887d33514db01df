#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/boot/GameApp.h"
#include "game/boot/GameManager.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIController.h"
#include "game/world/LocationZones.h"

namespace eh {
namespace {

class TempDir {
public:
    TempDir() {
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
    void SetUp() override { Time::Reset(); }

    std::unique_ptr<GameApp> NewApp() {
        GameAppOptions options;
        options.dataDir = dir.Path();
        options.seed = 7;
        return std::make_unique<GameApp>(options);
    }
    // Runs frames until play begins; returns how many it took (or -1).
    static int RunToPlay(GameApp& app, int limit = 2000) {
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
    const std::vector<std::string> expected{"GameStart",    "Panel Promo", "PrepareToGenerationWorld",
                                            "PlayerLoaded", "ZonesLoaded", "PrepareLevel",
                                            "LevelStart",   "Panel Game",  "UnlockedNewZone"};
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(StartupTest, LoadingPanelShowsItsStepsAndProgress) {
    auto app = NewApp();
    std::vector<std::string> texts;
    for (int i = 0; i < 2000 && !app->InPlay(); ++i) {
        app->Tick(1.0f / 60.0f);
        const std::string& t = app->Loading().progressText;
        if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    ASSERT_TRUE(app->InPlay());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "加载中...");
    EXPECT_EQ(texts[1], "加载角色...");
    EXPECT_EQ(LoadingPanel::ProgressText(36, "进度: ", 3, 12), "<size=28>进度: </size>3/12");
    EXPECT_EQ(app->Loading().versionText.rfind("ver.", 0), 0u);
    EXPECT_TRUE(app->Loading().progressFinished);
    EXPECT_EQ(app->Loading().barValue, app->Loading().barMaxValue);
}

TEST_F(StartupTest, NothingIsSavedBeforeTheRecordIsLoaded) {
    auto app = NewApp();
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

}  // namespace
}  // namespace eh
