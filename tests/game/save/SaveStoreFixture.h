/*
 * Runs a player store wholly on keys in memory, a fixed clock and a folder under the system's temp
 * directory. SetUp wires these into `storage` before a test body starts, and StoreDocument then
 * writes keys as an earlier run would, so it belongs before the step that loads them. World
 * generation and the zone and build loads finish inside the call that starts them, which lets a
 * test compare `calls` as one ordered list without waiting.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/UtcClock.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"

namespace eh::test {

// 2026-01-01 00:00:00 UTC
inline constexpr std::int64_t kStartFileTime = 134'116'992'000'000'000;
inline constexpr int kDayLength = 120;

// Binary mode keeps line ends as they are in the file. A file that cannot be opened reads as an
// empty string, not as an error.
inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Golden(const std::string& name) {
    return ReadTextFile(std::filesystem::path(EH_TEST_SOURCE_DIR) / "game/save/golden" / name);
}

// A save store on a memory key-value store, a frozen clock and a private data folder. The scene
// hooks answer at once and write what they were asked into `calls`.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        UtcClock::SetForTests(kStartFileTime);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("eh_save_") + info->test_suite_name() + "_" + info->name());
        // Files left by a run that broke off before TearDown would otherwise be found by this one.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);

        storage.store = &kv;
        storage.dataDirectory = dataDir;
        storage.dependencyContainerSO = &registry;
        storage.gameStorageSO.SessionDurationDay = kDayLength;
        storage.hooks.generateWorld = [this](WorldType world, std::function<void(LocationZones*)> done) {
            calls.push_back("generate " + std::string(ToString(world)));
            done(nullptr);
        };
        storage.hooks.loadZones = [this](LocationZones*, std::function<void()> done) {
            calls.push_back("zones");
            done();
        };
        storage.hooks.loadBuilds = [this](LocationZones*, std::function<void()> done) {
            calls.push_back("builds");
            done();
        };
        // The completion callback is not run, so nothing that waits for the end of a camera move
        // goes on here. The blend is cut to whole seconds: 1.5 is logged as 1.
        storage.hooks.changeCamera = [this](CameraType camera, float blend, std::function<void()>) {
            calls.push_back("camera " + std::string(ToString(camera)) + " " +
                            std::to_string(static_cast<int>(blend)));
        };
        storage.hooks.setMainCameraEnabled = [this](bool on) {
            calls.push_back(on ? "camera on" : "camera off");
        };
        storage.hooks.applySoundSwitches = [this](bool music, bool sound) {
            calls.push_back(std::string("music ") + (music ? "on" : "off") + ", sound " +
                            (sound ? "on" : "off"));
        };
        storage.hooks.placePlayerAtSpawn = [this](LocationZones*) { calls.push_back("spawn"); };
    }

    void TearDown() override {
        // The test clock is static and would stay frozen for later tests in the same process.
        UtcClock::UseSystem();
        std::filesystem::remove_all(dataDir);
    }

    // A store as an earlier run left it.
    void StoreDocument(const std::string& document, bool withIsFirst = true) {
        kv.SetString(storage.playerPrefsSaveString, document);
        if (withIsFirst) kv.SetInt(PlayerStorage::IsFirstKey, 1);
        kv.Save();
    }

    PlayerData& Record() { return *storage.concretePlayerData; }

    // `storage` points at the two members declared before it, so they must be destroyed after it.
    MemoryKeyValueStore kv;
    DependencyContainer registry;
    PlayerStorage storage;
    std::filesystem::path dataDir;
    std::vector<std::string> calls;
};

}  // namespace eh::test
