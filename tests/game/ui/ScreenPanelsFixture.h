/*
 * Gives screen panel tests a scene, an in-memory player record and recorders for opened addresses
 * and advert requests. SetUp leaves the canvas asleep, so a test builds its panels under it first,
 * then calls Wake(), and drives them with Run() and Tap(). The recording device and the advert
 * listener are installed globally for the length of one test, and TearDown takes both out again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/config/GameData.h"
#include "game/core/SharedAssets.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/WidgetTaps.h"

namespace eh::test {

// A device that remembers the addresses it was asked to open.
class RecordingDevice final : public DeviceServices {
public:
    std::vector<std::string> openedUrls;
    void Vibrate(int) override {}
    std::string ApplicationVersion() const override { return "test"; }
    std::string SystemLanguage() const override { return "Chinese"; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

// Screen panels built the way the game builds them, under a canvas node that wakes with Wake(), over
// a player record in memory. Advert requests are collected in `adverts`.
class ScreenPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        storage.store = &kv;
        storage.gameStorageSO.SessionDurationDay = 180;
        storage.concretePlayerData = std::make_unique<PlayerData>();
        data.storePage.url = "https://store.example/emberhold";
        canvas = scene.CreateNode("ScreenCanvas");
        canvas->SetActive(false);
        DeviceServices::SetCurrent(&device);
        // The listener captures this fixture and is keyed by it. TearDown must remove it, or a
        // later request would write into a destroyed `adverts`.
        AdManager::ADRequestedAction.Add(this, [this](const std::string& key) { adverts.push_back(key); });
    }
    void TearDown() override {
        AdManager::ADRequestedAction.Remove(this);
        DeviceServices::SetCurrent(nullptr);
    }

    void Wake() { canvas->SetActive(true); }
    // Ticks in whole steps of 0.02 s, so the time is rounded up: Run(0.05f) ticks at 0, 0.02 and
    // 0.04 and advances 0.06 s.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f)
            scene.Tick(0.02f);
    }
    bool Tap(const std::string& name) { return TapNamedWidget(scene, name); }
    // False both for a node that is not found and for one switched off by itself or by a parent.
    bool Active(const std::string& name) {
        Node* node = scene.FindNode(name);
        return node && node->ActiveInHierarchy();
    }
    PlayerData& Record() { return *storage.concretePlayerData; }

    Scene scene;
    Tweens tweens{scene};
    MemoryKeyValueStore kv;
    PlayerStorage storage;
    GameData data;
    SharedAssets assets{.playerStorage = &storage,
                        .gameStorage = &data.gameStorage,
                        .resourcesStorage = &data.resourcesStorage,
                        .gameData = &data};
    RecordingDevice device;
    Node* canvas = nullptr;
    std::vector<std::string> adverts;
};

}  // namespace eh::test
