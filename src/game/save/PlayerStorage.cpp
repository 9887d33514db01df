/*
 * Loads, saves and resets the player record and drives the chain of callbacks that brings up a
 * world. Loading first settles whether the store belongs to a started game, then turns its
 * document into a record or makes a new one, and only then applies settings and starts the world.
 * Everything after that works on concretePlayerData, and saving is refused until isLoad is set.
 * Text that cannot be read in full is copied aside before a wipe or a later save can replace it.
 * ReadData has to run before loading, since the document's key comes from there.
 */
#include "game/save/PlayerStorage.h"

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/device/Log.h"
#include "engine/device/UtcClock.h"
#include "engine/storage/DataNode.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/LocationZonesEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/core/VibrationController.h"
#include "game/save/DuplicateRecords.h"

namespace eh {

namespace {

// Authored keys may hold anything; a file name gets only the harmless characters.
std::string SafeFileStem(const std::string& key) {
    std::string stem = key;
    for (char& c : stem) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        // Each byte is judged alone, so "my save/1" becomes "my_save_1" and a character of several
        // bytes becomes several underscores.
        if (!plain) c = '_';
    }
    // A leading dot would make the file hidden on Unix-like systems, so ".save" becomes "_.save";
    // an empty key becomes "_".
    if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
    return stem;
}

}  // namespace

// ---- Authored data ----

void PlayerStorage::ReadData(const DataNode& data) {
    data.OnlyKeys({"playerPrefsSaveString", "NeedShowTerms", "PlayerParams", "PlayerTutorial"});
    const std::string key = data["playerPrefsSaveString"].String();
    // Checked before the member is assigned, so a refused key never replaces the current one.
    if (key.empty()) data["playerPrefsSaveString"].Fail("is empty");
    playerPrefsSaveString = key;
    NeedShowTerms = data["NeedShowTerms"].Bool();
    PlayerParams = eh::PlayerParams::FromData(data["PlayerParams"]);
    PlayerTutorial = eh::PlayerTutorial::FromData(data["PlayerTutorial"]);
}

// ---- Loading ----

void PlayerStorage::LoadPlayer() {
    if (!store) {
        Log::Error("PlayerStorage: no key-value store");
        return;
    }
    // Without a valid "isFirst" the store is not taken as a started game, even if it holds a
    // document. The document is copied aside, then the store is wiped.
    if (const std::string problem = IsFirstProblem(); !problem.empty()) {
        Log::Info("首次进入游戏");
        // The wipe would take the document with it; it may still be the player's progress.
        const StoredDocument stored = ReadStoredDocument();
        if (stored.present)
            Log::Error("The saved game was not read (" + problem + "); it was kept in " +
                       KeepCopy(stored.text) + "; a new game was started");
        WipeStore();
    }
    // Read again because the wipe above may have removed the document. In that case ReadRecord
    // returns null and a new record is made.
    const StoredDocument stored = ReadStoredDocument();
    Log::Info("save document: " + std::to_string(stored.present ? stored.text.size() : 0) + " bytes");

    std::unique_ptr<PlayerData> record = ReadRecord(stored);
    if (!record) record = CreateNewRecord();
    // The record must be in place before the steps below, which all work through this member.
    concretePlayerData = std::move(record);

    concretePlayerData->CurrencySessionDuration = gameStorageSO.SessionDurationDay;
    ApplyPlayerSettings();
    if (hooks.changeCamera) hooks.changeCamera(CameraType::Game, 0.0f, nullptr);
    LoadWorld(concretePlayerData->ConcreteWorld, nullptr);
    // Until this is first set, SavePlayer writes nothing, and that includes calls made by
    // listeners or hooks while LoadWorld runs above.
    isLoad = true;
}

std::string PlayerStorage::IsFirstProblem() const {
    if (!store->HasKey(IsFirstKey)) return "the store has no \"isFirst\"";
    // The type is tested before the value is fetched, so the log can tell a wrong type from a
    // wrong number.
    if (!store->HoldsInt(IsFirstKey)) return "the store's \"isFirst\" is not an integer";
    const int value = store->GetInt(IsFirstKey, 0);
    if (value != 1) return "the store's \"isFirst\" is " + std::to_string(value) + ", not 1";
    return {};
}

PlayerStorage::StoredDocument PlayerStorage::ReadStoredDocument() const {
    StoredDocument stored;
    stored.present = store->HasKey(playerPrefsSaveString);
    if (!stored.present) return stored;
    // An integer row is not a usable document, but its digits are still taken as text so that
    // KeepCopy has something to preserve.
    stored.isText = !store->HoldsInt(playerPrefsSaveString);
    stored.text = stored.isText ? store->GetString(playerPrefsSaveString, "")
                                : std::to_string(store->GetInt(playerPrefsSaveString, 0));
    return stored;
}

// None when there is nothing to read, or nothing could be read: a new game starts. What cannot be
// read is kept aside first.
std::unique_ptr<PlayerData> PlayerStorage::ReadRecord(const StoredDocument& stored) {
    if (!stored.present) return nullptr;
    // Stays empty as long as the document is usable. Parsing is tried only then, so the first
    // fault found is the one reported.
    std::string problem;
    if (!stored.isText) problem = "it is stored as the integer " + stored.text + ", not as text";
    if (stored.isText && stored.text.empty()) problem = "it is empty";
    auto record = std::make_unique<PlayerData>();
    JsonReadResult read;
    if (problem.empty()) {
        read = ReadJsonLeniently(stored.text, *record);
        if (!read.ok) problem = read.error;
    }
    if (!problem.empty()) {
        Log::Error("The saved game could not be read (" + problem + "); it was kept in " +
                   KeepCopy(stored.text) + "; a new game was started");
        return nullptr;
    }

    std::vector<std::string> mended;
    // The values are brought into range first, then duplicates are merged, and missing world
    // records are filled in last. The first two report their changes in `mended`; the last adds no
    // note.
    limits.Apply(*record, mended);
    MergeDuplicateRecords(*record, mended);
    record->EnsureWorldRecords();
    // A document read without faults or changes needs no copy. Otherwise the stored text is kept,
    // not the mended record, because the next SavePlayer overwrites the document under its own
    // key.
    if (read.fellBack.empty() && mended.empty()) return record;
    for (const std::string& fault : read.fellBack)
        Log::Error("The saved game could not be read at " + fault);
    for (const std::string& change : mended)
        Log::Error("The saved game was mended at " + change);
    Log::Error("The saved game as it was is kept in " + KeepCopy(stored.text) +
               "; everything else was loaded");
    return record;
}

std::unique_ptr<PlayerData> PlayerStorage::CreateNewRecord() {
    // DropAll works on the member, so the new record sits there for the moment. It is moved out at
    // the end, leaving the member null until LoadPlayer stores the result.
    concretePlayerData = std::make_unique<PlayerData>();
    WipeStore();
    DropAll();
    // Starts the rating pause at the beginning of the game; PlayerCanRate refuses while this date
    // is unset.
    concretePlayerData->dateLastRateTry = JsonDateTime::Now();
    // Has to follow WipeStore, which deletes this key as well. The next start then accepts the
    // store and goes on to look for a document.
    store->SetInt(IsFirstKey, 1);
    return std::move(concretePlayerData);
}

// Every key goes except the kept copies of earlier documents: those belong to the player.
void PlayerStorage::WipeStore() {
    // The copies are held in memory across DeleteAll, then written back under the same keys.
    std::vector<std::pair<std::string, std::string>> copies;
    for (const std::string& key : store->KeysWithPrefix(KeptCopyPrefix()))
        copies.emplace_back(key, store->GetString(key, ""));
    store->DeleteAll();
    for (const auto& [key, text] : copies)
        store->SetString(key, text);
}

// A document that cannot be read, or not in full, may still be the player's progress: before
// anything replaces it, it is kept under its own key and in a file beside the database, both named
// with the time and never reused.
std::string PlayerStorage::KeepCopy(const std::string& document) {
    const std::string stamp = UtcClock::FormatForFileName();
    const std::string fileStem = SafeFileStem(playerPrefsSaveString) + ".unreadable-";
    std::string name = stamp;
    // The name must be free both as a key and as a file, so that the two copies carry the same
    // one. If the stamp is taken, "-2" is tried, then "-3" and so on.
    for (int n = 2;
         store->HasKey(KeptCopyPrefix() + name) ||
         (!dataDirectory.empty() && std::filesystem::exists(dataDirectory / (fileStem + name + ".json")));
         ++n)
        name = stamp + "-" + std::to_string(n);

    const std::string backupKey = KeptCopyPrefix() + name;
    // The key is written and saved before the file is tried, so a failed file write only shortens
    // the returned text.
    store->SetString(backupKey, document);
    store->Save();
    const std::string filePath = WriteBesideDatabase(fileStem + name + ".json", document);

    std::string where = "the key \"" + backupKey + "\"";
    if (!filePath.empty()) where += " and the file " + filePath;
    return where;
}

std::string PlayerStorage::WriteBesideDatabase(const std::string& fileName,
                                               const std::string& document) const {
    if (dataDirectory.empty()) return {};
    const std::filesystem::path path = dataDirectory / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(document.data(), static_cast<std::streamsize>(document.size()));
    out.close();
    // Tested after closing, so a failed open, a failed write and a failed final flush are all
    // caught here.
    if (!out) {
        Log::Error("Could not write " + path.string());
        return {};
    }
    return path.string();
}

// ---- The world load sequence ----

void PlayerStorage::LoadWorld(WorldType worldType, std::function<void()> prepaeredToLoaded) {
    // The camera goes off and InGame is cleared here; OnBuildsLoaded turns both on again at the
    // end of the chain. The steps between run only as each hook calls back.
    SetMainCameraEnabled(false);
    if (dependencyContainerSO) {
        dependencyContainerSO->LocationLoaded = false;
        dependencyContainerSO->InGame = false;
    }
    // The world is recorded before generation starts, so listeners to the event below already find
    // the new one in the record.
    if (concretePlayerData) concretePlayerData->SetPlayerWorld(worldType);
    GameManagerEvents::PrepareToGenerationWorldAction.Raise();
    if (!hooks.generateWorld) {
        Log::Error("PlayerStorage: nothing to generate the world with");
        return;
    }
    // The callback holds its own copy of prepaeredToLoaded, as the hook may call back after this
    // method has returned. It also holds `this`, so the storage must outlive the loading.
    hooks.generateWorld(worldType, [this, prepaeredToLoaded](LocationZones* location) {
        OnWorldGenerated(location, prepaeredToLoaded);
    });
}

void PlayerStorage::OnWorldGenerated(LocationZones* location, std::function<void()> prepaeredToLoaded) {
    // The order is fixed: the caller's step, the loaded event, placing the player, then the zones.
    // The player is therefore placed before zone loading is requested.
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
    // The consent panel needs both the authored switch and a record without consent. With no
    // record the game panel is shown.
    const bool needsConsent = NeedShowTerms && concretePlayerData && !concretePlayerData->IsGDPRUsed;
    UIControllerEvents::ShowUIPanelAloneAction.Raise(needsConsent ? UIPanelType::GDPR : UIPanelType::Game);
    LocationZonesEvents::UnlockedNewZoneAction.Raise();
}

void PlayerStorage::SetMainCameraEnabled(bool enabled) {
    if (hooks.setMainCameraEnabled) hooks.setMainCameraEnabled(enabled);
}

// ---- Saving and new games ----

bool PlayerStorage::SavePlayer() {
    // Refusing before a load has finished keeps a half-prepared record from replacing the stored
    // document.
    if (!isLoad || !concretePlayerData || !store) return false;
    Log::Info("保存");
    store->SetString(playerPrefsSaveString, WriteJson(*concretePlayerData));
    store->Save();
    return true;
}

// Resets the record in place and writes nothing to the store; SavePlayer must follow for the reset
// to last. The event comes last, so listeners see the cleared state.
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
    // The day length comes from the settings, as in LoadPlayer, so a reset and a fresh load start
    // with the same session duration.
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
    // The first try waits for one pause and the next two for another; any other count ends the
    // prompts. With a pause of 100, 99.5 seconds is too early and 100 is enough.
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
    // Restarts the pause that PlayerCanRate measures. Only a rating of 5 sets isRateUs, which
    // stops further prompts; a 4 leaves the prompt possible later.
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
    // Adds what the hero carries to what is already paid in, counting at most entry.Count of the
    // carried amount. With Count 10, 4 paid and 3 carried, the result is 7.
    return paid + std::min(carried, entry.Count);
}

void PlayerStorage::AddTutorialCompleteReward() {
    if (concretePlayerData) concretePlayerData->TutorialCompleted = true;
}

void PlayerStorage::RewardForTestedGame() {
    if (!concretePlayerData) return;
    // Going through AddResource raises Total as well as Count and asks for a vibration per item.
    for (const auto& item : gameStorageSO.RewardForCompliteTutorial)
        concretePlayerData->playerInventory.AddResource(item.ResourceType, item.Count);
}

}  // namespace eh
