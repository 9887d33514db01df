#include "game/save/PlayerStorage.h"

#include <algorithm>
#include <fstream>

#include "engine/device/Log.h"
#include "engine/device/UtcClock.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/LocationZonesEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/core/VibrationController.h"

namespace eh {

namespace {

// Authored keys may hold anything; a file name gets only the harmless characters.
std::string SafeFileStem(const std::string& key) {
    std::string stem = key;
    for (char& c : stem) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) c = '_';
    }
    if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
    return stem;
}

}  // namespace

// ---- Loading ----

void PlayerStorage::LoadPlayer() {
    if (!store) {
        Log::Error("PlayerStorage: no key-value store");
        return;
    }
    if (store->GetInt(IsFirstKey, 0) != 1) {
        Log::Info("首次进入游戏");
        store->DeleteAll();
    }
    const std::string document = store->GetString(playerPrefsSaveString, "");
    Log::Info("save document: " + std::to_string(document.size()) + " bytes");

    std::unique_ptr<PlayerData> record;
    std::string readProblem;
    if (store->HasKey(playerPrefsSaveString) && !document.empty()) {
        record = std::make_unique<PlayerData>();
        const JsonReadResult result = ReadJson(document, *record);
        if (result.ok) {
            record->EnsureWorldRecords();
        } else {
            readProblem = result.error;
            record.reset();
        }
    }
    if (!record) record = CreateNewRecord();
    // The new game has wiped the store, so the unreadable text is kept only now.
    if (!readProblem.empty()) KeepUnreadableDocument(document, readProblem);
    concretePlayerData = std::move(record);

    concretePlayerData->CurrencySessionDuration = gameStorageSO.SessionDurationDay;
    ApplyPlayerSettings();
    if (hooks.changeCamera) hooks.changeCamera(CameraType::Game, 0.0f, nullptr);
    LoadWorld(concretePlayerData->ConcreteWorld, nullptr);
    isLoad = true;
}

std::unique_ptr<PlayerData> PlayerStorage::CreateNewRecord() {
    concretePlayerData = std::make_unique<PlayerData>();
    store->DeleteAll();
    DropAll();
    concretePlayerData->dateLastRateTry = JsonDateTime::Now();
    store->SetInt(IsFirstKey, 1);
    return std::move(concretePlayerData);
}

// A document that cannot be read may still be the player's progress: before the new game replaces
// it, it is kept under its own key and in a file beside the database.
void PlayerStorage::KeepUnreadableDocument(const std::string& document, const std::string& problem) {
    const std::string stamp = UtcClock::FormatForFileName();
    const std::string backupKey = playerPrefsSaveString + ".unreadable." + stamp;
    store->SetString(backupKey, document);
    store->Save();
    const std::string filePath =
        WriteBesideDatabase(SafeFileStem(playerPrefsSaveString) + ".unreadable-" + stamp + ".json", document);

    std::string where = "the key \"" + backupKey + "\"";
    if (!filePath.empty()) where += " and the file " + filePath;
    Log::Error("The saved game could not be read (" + problem + "); it was kept in " + where +
               "; a new game was started");
}

std::string PlayerStorage::WriteBesideDatabase(const std::string& fileName,
                                               const std::string& document) const {
    if (dataDirectory.empty()) return {};
    const std::filesystem::path path = dataDirectory / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(document.data(), static_cast<std::streamsize>(document.size()));
    out.close();
    if (!out) {
        Log::Error("Could not write " + path.string());
        return {};
    }
    return path.string();
}

// ---- The world load sequence ----

void PlayerStorage::LoadWorld(WorldType worldType, std::function<void()> prepaeredToLoaded) {
    SetMainCameraEnabled(false);
    if (dependencyContainerSO) {
        dependencyContainerSO->LocationLoaded = false;
        dependencyContainerSO->InGame = false;
    }
    if (concretePlayerData) concretePlayerData->SetPlayerWorld(worldType);
    GameManagerEvents::PrepareToGenerationWorldAction.Raise();
    if (!hooks.generateWorld) {
        Log::Error("PlayerStorage: nothing to generate the world with");
        return;
    }
    hooks.generateWorld(worldType, [this, prepaeredToLoaded](LocationZones* location) {
        OnWorldGenerated(location, prepaeredToLoaded);
    });
}

void PlayerStorage::OnWorldGenerated(LocationZones* location, std::function<void()> prepaeredToLoaded) {
    if (prepaeredToLoaded) prepaeredToLoaded();
    GameManagerEvents::PlayerLoadedAction.Raise();
    if (hooks.placePlayerAtSpawn) hooks.placePlayerAtSpawn(location);
    if (hooks.loadZones) hooks.loadZones(location, [this, location] { OnZonesLoaded(location); });
}

void PlayerStorage::OnZonesLoaded(LocationZones* location) {
    GameManagerEvents::PrepareLevelAction.Raise();
    if (hooks.loadBuilds) hooks.loadBuilds(location, [this] { OnBuildsLoaded(); });
}

void PlayerStorage::OnBuildsLoaded() {
    SetMainCameraEnabled(true);
    if (dependencyContainerSO) dependencyContainerSO->InGame = true;
    GameManagerEvents::LevelStartAction.Raise();
    const bool needsConsent = NeedShowTerms && concretePlayerData && !concretePlayerData->IsGDPRUsed;
    UIControllerEvents::ShowUIPanelAloneAction.Raise(needsConsent ? UIPanelType::GDPR : UIPanelType::Game);
    LocationZonesEvents::UnlockedNewZoneAction.Raise();
}

void PlayerStorage::SetMainCameraEnabled(bool enabled) {
    if (hooks.setMainCameraEnabled) hooks.setMainCameraEnabled(enabled);
}

// ---- Saving and new games ----

void PlayerStorage::SavePlayer() {
    if (!isLoad || !concretePlayerData || !store) return;
    Log::Info("保存");
    store->SetString(playerPrefsSaveString, WriteJson(*concretePlayerData));
    store->Save();
}

void PlayerStorage::DropAll() {
    if (!concretePlayerData) return;
    PlayerData& record = *concretePlayerData;
    record.CurrencyHealth = 20;
    DropAttackTimer();
    record.playerInventory.Clear();
    record.GetCurrencyWorld().ClearAll();
    record.ResetDays();
    ClearedGameDataAction.Raise();
}

void PlayerStorage::DropAttackTimer() {
    if (!concretePlayerData) return;
    concretePlayerData->CurrencyTimeOfDay = TimeOfDay::Day;
    concretePlayerData->CurrencySessionDuration = gameStorageSO.SessionDurationDay;
}

void PlayerStorage::ApplyPlayerSettings() {
    if (!concretePlayerData) return;
    if (hooks.applySoundSwitches)
        hooks.applySoundSwitches(concretePlayerData->isMusicOn, concretePlayerData->isSoundOn);
    VibrationController::CanVibration = concretePlayerData->isVibrationOn;
}

// ---- Rating prompt ----

bool PlayerStorage::PlayerCanRate() const {
    if (!concretePlayerData) return false;
    const PlayerData& record = *concretePlayerData;
    int requiredPause = 0;
    if (record.rateTries == 0) {
        requiredPause = gameStorageSO.reRateUsDelta;
    } else if (record.rateTries == 1 || record.rateTries == 2) {
        requiredPause = gameStorageSO.secondReRateUsDelta;
    } else {
        return false;
    }
    if (record.isRateUs || !record.canTryRAteUs || !record.dateLastRateTry.IsSet()) return false;
    return record.dateLastRateTry.SecondsUntilNow() >= static_cast<double>(requiredPause);
}

void PlayerStorage::TryRateUS(int rate) {
    if (!concretePlayerData) return;
    concretePlayerData->dateLastRateTry = JsonDateTime::Now();
    concretePlayerData->isRateUs = rate == 5;
    if (hooks.reportRate) hooks.reportRate(RateUsReason::after_pause_retry, rate);
}

// ---- Tutorial and rewards ----

int PlayerStorage::GetCollectedResorceCount(const InventoryResourceBuild& entry) const {
    const int paid = entry.CollectedCountInProcess;
    if (!concretePlayerData) return paid;
    const int carried = concretePlayerData->playerInventory.GetResourceCount(entry.ResourceType);
    if (carried <= 0) return paid;
    return paid + std::min(carried, entry.Count);
}

void PlayerStorage::AddTutorialCompleteReward() {
    if (concretePlayerData) concretePlayerData->TutorialCompleted = true;
}

void PlayerStorage::RewardForTestedGame() {
    if (!concretePlayerData) return;
    for (const auto& item : gameStorageSO.RewardForCompliteTutorial)
        concretePlayerData->playerInventory.AddResource(item.ResourceType, item.Count);
}

}  // namespace eh
