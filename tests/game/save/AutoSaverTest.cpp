/*
 * Runs the auto-save routine against a real storage with simulated time and counts its log lines.
 * The fixture loads a player, sets a delay of one second and leaves play; each test then switches
 * InGame, calls StartAutoSaver and ticks the scene.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/AssetWiring.h"
#include "game/save/AutoSaver.h"

namespace eh::test {
namespace {

class AutoSaverRun : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        storage.LoadPlayer();
        saver = AddWired<AutoSaver>(*scene.CreateNode("saver"), SharedAssets{.dependencyContainer = &registry,
                                                                             .playerStorage = &storage});
        saver->autoSaveDelay = 1.0f;
        registry.InGame = false;  // the load above ends in play
    }
    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to whole steps of 0.1 s: 2.0 gives 20.5, cut to 20 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i)
            scene.Tick(0.1f);
    }
    Scene scene;
    AutoSaver* saver = nullptr;
};

TEST_F(AutoSaverRun, SavesEveryDelayWhileInGameAndOnceMoreAfter) {
    LogCapture log;
    registry.InGame = true;
    saver->StartAutoSaver();
    RunSeconds(3.05f);
    EXPECT_EQ(log.Count("AutoSaverWork"), 3u);
    EXPECT_EQ(log.Count("保存"), 3u);

    registry.InGame = false;  // the wait already running still ends in a save
    // Five seconds would fit five saves; one proves that the routine ends once InGame is false.
    RunSeconds(5.0f);
    EXPECT_EQ(log.Count("AutoSaverWork"), 4u);
}

TEST_F(AutoSaverRun, OutOfPlayItDoesNothingAndARestartKeepsOneRoutine) {
    LogCapture log;
    saver->StartAutoSaver();
    RunSeconds(2.0f);
    EXPECT_EQ(log.Count("AutoSaverWork"), 0u);

    registry.InGame = true;
    saver->StartAutoSaver();
    // Two routines side by side would log two saves after the first second.
    saver->StartAutoSaver();
    RunSeconds(1.05f);
    EXPECT_EQ(log.Count("AutoSaverWork"), 1u);
}

}  // namespace
}  // namespace eh::test
