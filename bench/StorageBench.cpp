/*
 * Times saving a 50 KB document to the SQLite store, and writing and reading a smaller made-up
 * record as JSON. The record types are nested, a document holding zones and a zone holding items,
 * and each names its own JSON fields. The JSON benchmarks take the number of zones as their
 * argument and build their input before timing starts.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace eh {
namespace {

// mkdtemp creates the folder and writes its unique name over the six X characters in place, which
// is why the pattern is a modifiable string.
std::filesystem::path FreshBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "eh-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// The size of a late-game save document; every iteration changes it, as a real save would.
void StorageSaveDocument(benchmark::State& state) {
    const std::filesystem::path folder = FreshBenchFolder();
    {
        // The inner block closes the store before its folder is removed.
        SqliteKeyValueStore store(folder / "store.db");
        std::string document(50 * 1024, 'a');
        std::size_t iteration = 0;
        for (auto _ : state) {
            // Changes every 97th byte from a start that moves on by one each time. Iteration 1
            // writes 'b' at 1, 98, 195 and so on, about 528 of 51,200 bytes, so the length stays
            // the same while the content differs.
            for (std::size_t i = iteration % 97; i < document.size(); i += 97)
                document[i] = char('a' + iteration % 26);
            ++iteration;
            store.SetString("_playerSave_template", document);
            store.SetInt("isFirst", 1);
            store.Save();
        }
    }
    std::filesystem::remove_all(folder);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 50 * 1024);
}
BENCHMARK(StorageSaveDocument)->Unit(benchmark::kMicrosecond);

enum class BenchKind { Wood = 0, Rock = 1, None = 4 };

// Fields passes each member by reference along with its JSON name, so one list can serve both
// writing and reading. The strings are the names in the document and needn't match the members.
struct BenchItem {
    BenchKind Type = BenchKind::None;
    int Count = 0;
    int Total = 0;
    template <class F>
    void Fields(F& f) {
        f("ResourceType", Type);
        f("Count", Count);
        f("Total", Total);
    }
};

struct BenchZone {
    int Id = 0;
    bool IsOpen = false;
    float Progress = 0;
    std::vector<BenchItem> Price;
    template <class F>
    void Fields(F& f) {
        f("ZoneId", Id);
        f("IsOpen", IsOpen);
        f("Progress", Progress);
        f("Price", Price);
    }
};

struct BenchDocument {
    std::int64_t Stamp = 0;
    std::string Name;
    std::vector<BenchZone> Zones;
    template <class F>
    void Fields(F& f) {
        f("dateLastRateTry", Stamp);
        f("Name", Name);
        f("Zones", Zones);
    }
};

// Every value follows from the indices, so the same count gives the same document. Zone 2 is open,
// has progress 0.74, and holds items with counts 20, 21, 22 and totals 40, 41, 42.
BenchDocument MakeDocument(int zones) {
    // The stamp is too large for a double to hold exactly, so it needs a true 64-bit integer path.
    BenchDocument d{638'712'345'678'901'234, "Basic", {}};
    for (int z = 0; z < zones; ++z) {
        BenchZone zone{z, z % 2 == 0, z * 0.37f, {}};
        for (int i = 0; i < 3; ++i)
            zone.Price.push_back(BenchItem{BenchKind(i % 2), z * 10 + i, z * 20 + i});
        d.Zones.push_back(zone);
    }
    return d;
}

void JsonWriteRecord(benchmark::State& state) {
    const BenchDocument document = MakeDocument(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = WriteJson(document);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["document_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(JsonWriteRecord)->Arg(300)->Unit(benchmark::kMicrosecond);

void JsonReadRecord(benchmark::State& state) {
    const std::string text = WriteJson(MakeDocument(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new document each pass, so that no pass reads into one already filled.
        BenchDocument document;
        if (!ReadJson(text, document).ok) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(document);
    }
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(JsonReadRecord)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
