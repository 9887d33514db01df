/*
 * Polls the game once a frame, compares it with what was last seen, and hands a line of JSON to
 * the write callback for each difference it marks. The first frame in game records a baseline and
 * writes a "start" line; from then on the three watchers look for changes in buildings, zones, the
 * tutorial and the time of day. Fuller snapshots of the camp come from DayLine, used at the start,
 * after a night and at the end. Finish writes the last snapshot and stops further watching.
 */
#include "game/boot/RunTimeline.h"

#include <cmath>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/buildings/MainStorageBuild.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnumTraits.h"
#include "game/core/ITutorial.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceStats.h"
#include "game/defence/MainGates.h"
#include "game/defence/Trap.h"
#include "game/enemies/EnemiesController.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerStats.h"
#include "game/resources/ResourceStorage.h"
#include "game/save/PlayerStorage.h"
#include "game/survivors/Survivor.h"
#include "game/world/BridgeZone.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
double Rounded(double seconds) {
    return std::round(seconds * 10.0) / 10.0;
}

// Returns the sum of the item counts and fills byResource on the way, so the caller gets total and
// breakdown from one pass. Entries at zero or below are left out of both.
int TotalOf(const PlayerInventory& inventory, nlohmann::ordered_json& byResource) {
    int total = 0;
    for (const InventoryItem& item : inventory.inventoryItems) {
        if (item.Count <= 0) continue;
        byResource[std::string(ToString(item.ResourceType))] = item.Count;
        total += item.Count;
    }
    return total;
}

}  // namespace

// Nothing happens until a record is loaded and the game is running, so the time before that is not
// part of "t". If InGame turns false later, the watchers pause, and a change made meanwhile is
// noted in the next watched frame with that frame's time.
void RunTimeline::Update() {
    if (finished_ || !playerStorageSO || !playerStorageSO->concretePlayerData) return;
    if (!dependencyContainerSO || !dependencyContainerSO->InGame) return;
    if (!started_) Begin();
    const double t = Time::time - startTime_;
    WatchBuildings(t);
    WatchZones(t);
    WatchClock(t);
}

// Takes what the save already contains as known, so that loaded levels and zones are not reported
// as fresh events. It has to run before the watchers, which compare against these fields.
void RunTimeline::Begin() {
    started_ = true;
    startTime_ = Time::time;
    PlayerData& record = *playerStorageSO->concretePlayerData;
    for (const WorldBuild& b : record.GetCurrencyWorld().WorldBuilds.playerBuilds) {
        levels_[b.BuildType] = b.BuildLevel;
        // With a building already standing in the save, "firstBuilding" is not written in this
        // run.
        anyBuilding_ = anyBuilding_ || b.BuildLevel > 0;
    }
    for (const PlayerZone* z : record.GetCurrencyWorld().WorldZones.GetUnLockedZones())
        zones_.insert(z->ZoneIndex);
    tutorialComplete_ = dependencyContainerSO->Tutorial().TutorialIsComplite();
    phase_ = record.CurrencyTimeOfDay;
    // Comes last, once the baseline is complete, and fixes the time of the first line at 0.
    Emit(DayLine(0.0, "start"));
}

void RunTimeline::WatchBuildings(double t) {
    for (const WorldBuild& b :
         playerStorageSO->concretePlayerData->GetCurrencyWorld().WorldBuilds.playerBuilds) {
        // A type not seen before enters the map at level 0, so its level 1 counts as a rise. The
        // reference lets the assignment below update the stored level.
        int& known = levels_[b.BuildType];
        // Just rises are marked. If a level goes from 3 to 1 and back to 3, nothing is written,
        // since the known level stays 3; a jump from 1 to 3 gives a single line with level 3.
        if (b.BuildLevel <= known) continue;
        known = b.BuildLevel;
        // The first building yields two lines with the same time: this one, then the ordinary
        // "building" line.
        if (!anyBuilding_) {
            anyBuilding_ = true;
            Emit({{"t", Rounded(t)}, {"event", "firstBuilding"}, {"build", ToString(b.BuildType)}});
        }
        Emit({{"t", Rounded(t)}, {"event", "building"}, {"build", ToString(b.BuildType)}, {"level", known}});
    }
}

void RunTimeline::WatchZones(double t) {
    const LocationZones* location = dependencyContainerSO->CurrencyWorld;
    for (const PlayerZone* z :
         playerStorageSO->concretePlayerData->GetCurrencyWorld().WorldZones.GetUnLockedZones()) {
        // insert() reports whether the index was new, so this both tests and remembers it, and a
        // zone is announced once.
        if (!zones_.insert(z->ZoneIndex).second) continue;
        // The record knows a zone by its index alone; whether it is a bridge is found from the
        // class of the matching zone in the location. Without a location it is written as "zone".
        bool bridge = false;
        if (location)
            for (const Zone* zone : location->zones)
                if (zone->ZoneIndex == z->ZoneIndex)
                    bridge = dynamic_cast<const BridgeZone*>(zone) != nullptr;
        Emit({{"t", Rounded(t)}, {"event", bridge ? "bridge" : "zone"}, {"zone", z->ZoneIndex}});
    }
    const bool complete = dependencyContainerSO->Tutorial().TutorialIsComplite();
    // Compares with the previous frame so that the line marks the moment of completion and is not
    // repeated while the tutorial stays complete.
    if (complete && !tutorialComplete_) Emit({{"t", Rounded(t)}, {"event", "tutorialComplete"}});
    tutorialComplete_ = complete;
}

void RunTimeline::WatchClock(double t) {
    const PlayerData& record = *playerStorageSO->concretePlayerData;
    const TimeOfDay phase = record.CurrencyTimeOfDay;
    if (phase == phase_) return;
    // Stored before the night branch returns; otherwise the same change would be found again in
    // the next frame.
    phase_ = phase;
    const EnemiesController* monsters = dependencyContainerSO->EnemiesController;
    const int killed = monsters ? monsters->KilledCount() : 0;
    if (phase == TimeOfDay::Night) {
        // The controller's kill count keeps running, so the value at nightfall is kept to be
        // subtracted at the end: 12 at the start and 20 at the end give 8 killed. A run that
        // begins during a night has no such mark and subtracts 0.
        nightKilledAtStart_ = killed;
        Emit({{"t", Rounded(t)}, {"event", "nightStart"}, {"day", record.currencyDay}});
        return;
    }
    Emit({{"t", Rounded(t)},
          {"event", "nightEnd"},
          {"day", record.currencyDay},
          {"killed", killed - nightKilledAtStart_}});
    Emit(DayLine(t, "day"));
}

// Builds a snapshot from live state and changes nothing. Values whose source is missing are
// written as 0, so lines can be plotted with the same columns; the exception is "gatesLevel",
// which is there only when main gates exist. The record must be loaded, as it is used without a
// check.
nlohmann::ordered_json RunTimeline::DayLine(double t, const char* event) const {
    PlayerData& record = *playerStorageSO->concretePlayerData;
    const PlayerWorld& world = record.GetCurrencyWorld();
    nlohmann::ordered_json line{{"t", Rounded(t)}, {"event", event}, {"day", record.currencyDay}};

    nlohmann::ordered_json backpack = nlohmann::ordered_json::object();
    line["backpackTotal"] = TotalOf(record.playerInventory, backpack);
    line["backpack"] = backpack;
    int stored = 0;
    nlohmann::ordered_json storages = nlohmann::ordered_json::object();
    int survivorsMined = 0;
    int survivorsUnloaded = 0;
    if (const LocationZones* location = dependencyContainerSO->CurrencyWorld)
        for (const auto& [type, mine] : location->Storages.Entries()) {
            const auto* storage = dynamic_cast<const MainStorageUnloading*>(mine);
            if (!storage || !storage->parentBuild) continue;
            for (const MainStorageStack& stack : storage->Stacks()) {
                // A stack without a storage object is still listed, with 0 loaded.
                const int loaded = stack.ResourceStorage ? stack.ResourceStorage->GetLoaded() : 0;
                storages[std::string(ToString(stack.ResourceType))] = loaded;
                stored += loaded;
            }
            // The survivors are reached through the building that owns the storage. The stacks
            // were added before this test, so stock counts even if the building is of another
            // class.
            const auto* build = dynamic_cast<const MainStorageBuild*>(storage->parentBuild);
            if (!build) continue;
            for (const ISurvivorWorker* worker : build->survivors)
                if (const auto* survivor = dynamic_cast<const Survivor*>(worker)) {
                    survivorsMined += survivor->minedCount;
                    survivorsUnloaded += survivor->unloadedCount;
                }
        }
    line["storageTotal"] = stored;
    line["storages"] = storages;
    line["coins"] = record.PlayerCoins();

    nlohmann::ordered_json builds = nlohmann::ordered_json::object();
    for (const WorldBuild& b : world.WorldBuilds.playerBuilds)
        builds[std::string(ToString(b.BuildType))] = b.BuildLevel;
    line["buildings"] = builds;
    line["zonesOpen"] = static_cast<int>(world.WorldZones.GetUnLockedZones().size());

    const PlayerController* hero = dependencyContainerSO->PlayerController;
    const PlayerStats* stats = hero ? hero->PlayerStats() : nullptr;
    line["heroHealth"] = stats ? stats->Health : 0;
    line["heroMaxHealth"] = stats ? stats->MaxHealth : 0;
    line["heroDeaths"] = stats ? stats->deaths : 0;

    const EnemiesController* monsters = dependencyContainerSO->EnemiesController;
    line["monstersSpawned"] = monsters ? monsters->SpawnedCount() : 0;
    line["monstersSpawnedHealth"] = monsters ? monsters->SpawnedHealth() : 0;
    line["monstersKilled"] = monsters ? monsters->KilledCount() : 0;
    line["monstersOut"] = monsters ? monsters->AliveCount() : 0;
    int stolen = 0;
    if (monsters)
        for (const auto& [type, count] : monsters->Stolen())
            stolen += count;
    line["stolen"] = stolen;

    int broken = 0, breaks = 0, mended = 0, sections = 0, wallHealth = 0;
    if (const auto* gates = dynamic_cast<const MainGates*>(dependencyContainerSO->Gates)) {
        for (const Fence* fence : gates->childFences) {
            broken += fence->Destructed ? 1 : 0;
            breaks += fence->timesBroken;
            ++sections;
            // Strength sums the maximum health, not what is left, and includes broken sections:
            // two sections of 100 give 200 even when one is down.
            wallHealth += fence->fenceStats ? fence->fenceStats->MaxHealth : 0;
        }
        mended = gates->sectionsMended;
        line["gatesLevel"] = gates->BuildLevel;
    }
    int traps = 0, trapLevels = 0;
    // Traps at level 0 and destroyed ones are passed over. Standing traps of levels 1 and 3 give
    // "trapsBuilt" 2 and "trapLevels" 4.
    for (const Trap* trap : GetScene().Root().GetComponentsInChildren<Trap>(true))
        if (trap->TrapLevel > 0 && !trap->IsDestroyed()) {
            ++traps;
            trapLevels += trap->TrapLevel;
        }
    line["trapsBuilt"] = traps;
    line["trapLevels"] = trapLevels;
    line["wallSections"] = sections;
    line["wallStrength"] = wallHealth;
    line["wallBroken"] = broken;
    line["wallBreaks"] = breaks;
    line["wallMended"] = mended;
    line["survivorsMined"] = survivorsMined;
    line["survivorsUnloaded"] = survivorsUnloaded;
    return line;
}

// Does nothing for a run that never started, or on a second call. Call it while the record and the
// scene still exist, because DayLine reads both.
void RunTimeline::Finish() {
    if (finished_ || !started_) return;
    Emit(DayLine(Time::time - startTime_, "end"));
    finished_ = true;
}

// dump() without an indent gives text on a single line, which keeps one event to a line. With no
// callback set the line is dropped.
void RunTimeline::Emit(nlohmann::ordered_json line) {
    if (write) write(line.dump());
}

}  // namespace eh
