#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerDataLimits.h"
#include "game/save/PlayerParams.h"
#include "game/save/PlayerStorageHooks.h"
#include "game/save/PlayerStorageSettings.h"
#include "game/save/PlayerTutorial.h"

namespace eh {

class DataNode;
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
    PlayerDataLimits limits;              // what a document read back may hold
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

    // The authored part of the store from player_storage.json: the document's key, NeedShowTerms,
    // PlayerParams and PlayerTutorial. Throws DataError.
    void ReadData(const DataNode& data);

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

    // Copies of documents that could not be read, or not in full, go under keys with this
    // prefix; the game never deletes them, not even when it wipes the store.
    std::string KeptCopyPrefix() const { return playerPrefsSaveString + ".unreadable."; }

private:
    struct StoredDocument {
        bool present = false;
        bool isText = false;
        std::string text;  // an integer row as its digits
    };
    StoredDocument ReadStoredDocument() const;
    std::string IsFirstProblem() const;  // empty when "isFirst" is the integer 1
    std::unique_ptr<PlayerData> ReadRecord(const StoredDocument& stored);
    std::unique_ptr<PlayerData> CreateNewRecord();
    void WipeStore();
    // Keeps the text under a key of its own and in a file beside the database; returns where.
    std::string KeepCopy(const std::string& document);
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
