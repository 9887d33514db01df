/*
 * Times the stages of saving a player late in the game: writing the record as JSON, parsing it
 * strictly, loading it leniently with its checks, and a complete save into SQLite. All the
 * benchmarks start from the same generated record, so their results can be compared. The record,
 * the text and the limits are prepared before the timed loops, which leaves only the measured work
 * inside them.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/save/DuplicateRecords.h"
#include "game/save/PlayerStorage.h"

namespace eh {
namespace {

// A world record as late in a game as the content allows: every zone paid for, every building
// built with payments on two levels, both gates with all their fences, every trap, quest and stand.
void FillLateGameWorld(PlayerWorld& world) {
    for (int zone = 0; zone < 60; ++zone) {
        BuildUpgradeResources price;
        for (ResourceType type : {ResourceType::Wood, ResourceType::Rock, ResourceType::Ore}) {
            InventoryResourceBuild entry(type, 100 + zone);
            // Amounts grow with the zone number, so the document holds varied numbers and not one
            // repeated block.
            entry.CollectedCount = 50 + zone;
            price.inventoryItems.push_back(entry);
        }
        world.WorldZones.ChangeZoneData(zone, zone % 7 == 0, price);
    }
    // There are 30 passes over 16 type numbers, so types 0 to 13 come round twice. Build 1 gives
    // type 1 level 2, and build 17 updates the same type again with level 1 + 17 % 5 = 3.
    for (int build = 0; build < 30; ++build) {
        const auto type = FromInt<BuildType>(build % 16);
        world.WorldBuilds.UpdateBuildLevel(type, 1 + build % 5);
        for (int level = 0; level < 2; ++level) {
            world.WorldBuilds.AddCollectedResource(level, type, ResourceType::Balk, 10 + build);
            world.WorldBuilds.AddCollectedResource(level, type, ResourceType::Brick, 5 + build);
        }
    }
    for (BuildType gate : {BuildType::MainGates, BuildType::SecondGates}) {
        std::vector<FenceState> fences;
        for (int fence = 0; fence < 15; ++fence)
            fences.push_back({FromInt<FenceType>(fence), 150 + fence, fence % 4 == 0});
        world.WorldGates.UpdateGatesDate(gate, fences);
        // This must stay a reference: the level and repair resources set below would otherwise go
        // into a copy and never reach the world.
        auto& record = world.WorldGates.GetGatesData(gate);
        record.GatesLevel = 4;
        record.RepairResources.inventoryItems = {{ResourceType::Wood, 40}, {ResourceType::Metal, 12}};
    }
    for (TrapType trap : AllValues<TrapType>())
        world.WorldTraps.UpdateTrapData(trap, 3, 80, false);
    for (int box = 0; box < 10; ++box)
        world.WorldArtifact.UpdateBoxArtifactData(box, box % 2 == 0, true);
    for (QuestType quest : AllValues<QuestType>()) {
        InventoryResourceBuild need(ResourceType::Crystal, 30);
        need.CollectedCount = 30;
        // Each quest gets its own price object. One object shared between quests would let a
        // change to one show up in the others.
        auto price = std::make_shared<BuildUpgradeResources>();
        price->inventoryItems = {need, InventoryResourceBuild(ResourceType::Key, 1)};
        world.WorldQuests.SaveQuestData(quest, true, true, price);
    }
    for (int stand = 0; stand < 8; ++stand) {
        InventoryResourceBuild artifact(ResourceType::FireArtifact, 3);
        artifact.CollectedCount = 3;
        world.WorldStands.UpdateData(stand, true, {artifact});
    }
    for (int pile = 0; pile < 12; ++pile)
        world.WorldRewardResources.UpdateRewardInfo(pile, pile % 3 == 0);
    for (WorkbenchType bench : AllValues<WorkbenchType>())
        world.WorldWorkbenches.UpdateWorkbenchData(bench, 25, 14);
    // Three storages with three resources each give nine entries per world.
    for (StorageType storage :
         {StorageType::OreStorage, StorageType::RockStorage, StorageType::CrystalStorage})
        for (ResourceType type : {ResourceType::Ore, ResourceType::Rock, ResourceType::Crystal})
            world.SurvivourStorages.SetCollectedResourceMainStorage(storage, type, 60);
}

// Builds the record used by every benchmark here. Each world gets the same content, so the size of
// the document grows with the number of worlds.
std::unique_ptr<PlayerData> LateGameRecord() {
    auto record = std::make_unique<PlayerData>();
    record->playerCoins = 123456;
    record->playerLevel = 38;
    record->currencyDay = record->totalLiveDays = 37;
    record->dateLastRateTry.value = 134'116'992'000'000'000;
    // None is skipped because it stands for no resource. The others get 500 plus their enum
    // number, so the amounts differ.
    for (ResourceType type : AllValues<ResourceType>())
        if (type != ResourceType::None) record->playerInventory.AddResource(type, 500 + ToInt(type));
    for (TutorialTaskType task : AllValues<TutorialTaskType>())
        record->PlayerTutorialTasks.push_back({task, 5});
    for (auto& world : record->PlayerWorlds)
        FillLateGameWorld(world);
    return record;
}

// The string is created inside the loop, so its allocation is part of the measured time. The
// record is const, so every pass writes the same text and the last size holds for all of them.
void BM_SaveWriteLateGameDocument(benchmark::State& state) {
    const auto record = LateGameRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = WriteJson(*record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["doc_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveWriteLateGameDocument)->Unit(benchmark::kMicrosecond);

void BM_SaveParseLateGameDocument(benchmark::State& state) {
    const std::string text = WriteJson(*LateGameRecord());
    for (auto _ : state) {
        // A new record for each pass means that parsing starts from default values and never from
        // the contents of the pass before. Its construction is included in the time.
        PlayerData record;
        const auto result = ReadJson(text, record);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(record);
    }
    state.counters["doc_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveParseLateGameDocument)->Unit(benchmark::kMicrosecond);

// Reading a document back as a start does: every field that can be read, then the duplicate and
// range checks against limits as large as the content's.
void BM_SaveLoadLateGameDocumentLeniently(benchmark::State& state) {
    const std::string text = WriteJson(*LateGameRecord());
    PlayerDataLimits limits;
    // The filled levels reach at most 1 + 4 = 5, so a limit of 10 leaves them all in range.
    for (BuildType type : AllValues<BuildType>())
        limits.lastBuildLevels.emplace_back(type, 10);
    for (WorldType world : AllValues<WorldType>()) {
        PlayerDataLimits::WorldZones zones{world, {}};
        // The ids 0 to 59 match the zones that FillLateGameWorld writes. The limit of 200 lies
        // above the largest price it sets for Wood and Rock, 100 + 59 = 159.
        for (int zone = 0; zone < 60; ++zone)
            zones.zones.push_back({zone, {{ResourceType::Wood, 200}, {ResourceType::Rock, 200}}});
        limits.worlds.push_back(zones);
    }
    std::vector<std::string> notes;
    for (auto _ : state) {
        PlayerData record;
        const auto result = ReadJsonLeniently(text, record);
        // A field that fell back to its default counts as a failure too, since the run is meant to
        // time a document that reads completely.
        if (!result.ok || !result.fellBack.empty()) state.SkipWithError("the document did not read");
        // The list is reused between passes and must be emptied first, or an old note would trip
        // the check below.
        notes.clear();
        limits.Apply(record, notes);
        MergeDuplicateRecords(record, notes);
        // Any note means that a check found something to report in the generated record, so the
        // first one is given as the reason for the error.
        if (!notes.empty()) state.SkipWithError(notes.front().c_str());
        benchmark::DoNotOptimize(record);
    }
    state.counters["doc_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveLoadLateGameDocumentLeniently)->Unit(benchmark::kMicrosecond);

// A whole save as the game does it: log line, serialise, store, one SQLite transaction.
void BM_SaveSavePlayerToSqlite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "eh_save_bench";
    // The folder name is fixed, so files from an earlier run that was cut short are removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Each save writes a log line, and echoing it to the terminal would add the terminal's speed
    // to the measurement. The echo is turned on again after the loop.
    Log::SetEchoToStderr(false);
    {
        // The inner block destroys the storage and the store before the folder is deleted. The
        // store is declared first and so destroyed last, which keeps the pointer held by the
        // storage valid throughout.
        SqliteKeyValueStore store(dir / "player.db");
        PlayerStorage storage;
        storage.store = &store;
        storage.concretePlayerData = LateGameRecord();
        // Set by hand because the record is assigned directly here and not loaded from the store.
        storage.isLoad = true;
        for (auto _ : state) {
            ++storage.concretePlayerData->playerCoins;  // unchanged text would be nearly free to rewrite
            storage.SavePlayer();
        }
    }
    Log::SetEchoToStderr(true);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveSavePlayerToSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
