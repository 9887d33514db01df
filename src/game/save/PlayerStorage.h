#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerParams.h"
#include "game/save/PlayerStorageHooks.h"
#include "game/save/PlayerStorageSettings.h"
#include "game/save/PlayerTutorial.h"

namespace eh {

class DependencyContainer;
class KeyValueStore;
class LocationZones;
class PlayerProperties;

// The save store: owns the player record, reads it at start-up, writes it as one JSON document
// into the key-value store, prepares new games, applies the stored settings, runs the rating rule
// and starts the loading of the current world. Created once at start-up.
class PlayerStorage {
public:
    static constexpr const char* IsFirstKey = "isFirst";

    // Wiring
    KeyValueStore* store = nullptr;
    std::filesystem::path dataDirectory;  // where copies of unreadable documents are kept
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorageSettings gameStorageSO;
    PlayerStorageHooks hooks;

    // Authored
    std::string playerPrefsSaveString = "_playerSave_template";
    bool NeedShowTerms = false;
    eh::PlayerParams PlayerParams;
    const eh::PlayerProperties* PlayerProperties = nullptr;
    eh::PlayerTutorial PlayerTutorial;

    // Run time
    std::unique_ptr<PlayerData> concretePlayerData;
    bool isLoad = false;

    static inline Event<> ClearedGameDataAction;

    PlayerStorage() = default;
    PlayerStorage(const PlayerStorage&) = delete;
    PlayerStorage& operator=(const PlayerStorage&) = delete;

    void LoadPlayer();
    // prepaeredToLoaded runs once the world has been generated, before the player is placed.
    void LoadWorld(WorldType worldType, std::function<void()> prepaeredToLoaded);
    // Returns whether anything was written (nothing is before a record has been loaded).
    bool SavePlayer();

    void DropAll();
    void DropAttackTimer();
    void ApplyPlayerSettings();

    bool PlayerCanRate() const;
    void TryRateUS(int rate);
    bool PlayerCanViewInterstitial() const { return false; }

    int GetCollectedResorceCount(const InventoryResourceBuild& entry) const;
    void AddTutorialCompleteReward();
    void RewardForTestedGame();

private:
    std::unique_ptr<PlayerData> CreateNewRecord();
    void KeepUnreadableDocument(const std::string& document, const std::string& problem);
    std::string WriteBesideDatabase(const std::string& fileName, const std::string& document) const;

    void OnWorldGenerated(LocationZones* location, std::function<void()> prepaeredToLoaded);
    void OnZonesLoaded(LocationZones* location);
    void OnBuildsLoaded();
    void SetMainCameraEnabled(bool enabled);
};

// The hero's backpack, or none before a player record exists.
inline PlayerInventory* InventoryOf(PlayerStorage* playerStorage) {
    return playerStorage && playerStorage->concretePlayerData
               ? &playerStorage->concretePlayerData->playerInventory
               : nullptr;
}

}  // namespace eh
