/*
 * Checks what the SQLite store does with its file on disk: the journal mode, a process killed
 * around a save, and a file that cannot be read. The crash tests fork a child that saves and
 * reports through a pipe, then kill it and reopen the file in the parent. The corruption tests
 * damage a file first, then expect it to be kept under a name with the time in it while an empty
 * store starts in its place.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "TempDirectory.h"
#include "engine/device/Log.h"
#include "engine/device/UtcClock.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace eh {
namespace {

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// WAL mode is recorded in the database file, so a separate read-only connection sees what the
// store chose.
std::string JournalModeOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    std::string mode;
    if (sqlite3_step(statement) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The column text belongs to the statement, so it has to be copied into mode before this call.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return mode;
}

TEST(SqliteKeyValueStoreTest, KeepsItsFileInWalMode) {
    test::TempDirectory folder;
    {
        SqliteKeyValueStore store(folder / "store.db");
        store.SetInt("isFirst", 1);
        store.Save();
    }
    EXPECT_EQ(JournalModeOf(folder / "store.db"), "wal");
}

// A child process saves once, then starts a second save and is killed; `killInside` says whether
// the kill comes while the second save's transaction is open (after its first row) or after it.
struct CrashCase {
    const char* name;
    bool killInside;
    // For the kill inside the transaction this is 5, the length of "first" from the earlier save.
    std::size_t expectedDocSize;
    int expectedCount;
};

class SqliteKeyValueStoreCrashTest : public ::testing::TestWithParam<CrashCase> {};

constexpr std::size_t kBigDocument =
    6 * 1024 * 1024;  // beyond SQLite's page cache, so pages spill to the WAL

[[noreturn]] void RunChild(const std::filesystem::path& file, int readyPipe, bool pauseInside) {
    SqliteKeyValueStore store(file);
    store.SetString("doc", std::string(kBigDocument, 'n'));  // "doc" sorts before "n": written first
    store.SetInt("n", 2);
    // Sends one byte to the parent and then sleeps until killed, so it does not return.
    auto signalReady = [readyPipe] {
        [[maybe_unused]] ssize_t written = write(readyPipe, "r", 1);
        for (;;)
            pause();
    };
    if (pauseInside) {
        store.SetSaveHookForTests([&](int rowsWritten) {
            // Now the row for doc is written and the one for n is not, with the transaction still
            // open.
            if (rowsWritten == 1) signalReady();
        });
    }
    store.Save();
    signalReady();
    _exit(0);
}

TEST_P(SqliteKeyValueStoreCrashTest, AKilledSaveLeavesTheLastCompleteSave) {
    const CrashCase& crash = GetParam();
    test::TempDirectory folder;
    const std::filesystem::path file = folder / "store.db";
    {
        // Closed before the fork, since an SQLite connection must not be carried into a child
        // process.
        SqliteKeyValueStore store(file);
        store.SetString("doc", "first");
        store.SetInt("n", 1);
        store.Save();
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        RunChild(file, ready[1], crash.killInside);
    }
    // With the parent's write end closed, read returns 0 if the child dies early; otherwise it
    // would wait forever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    if (crash.killInside) {
        // The half-written transaction really reached the WAL file before the kill.
        EXPECT_GT(std::filesystem::file_size(file.string() + "-wal"), kBigDocument / 2);
    }
    // SIGKILL cannot be caught, so the child runs no destructor and cannot roll back by itself.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, and its file locks with it, before the store is opened here.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("doc").size(), crash.expectedDocSize);
    EXPECT_EQ(reopened.GetInt("n"), crash.expectedCount);
    // The recovered store must also accept a new save.
    reopened.SetInt("n", 3);
    EXPECT_TRUE(reopened.TrySave());
}

INSTANTIATE_TEST_SUITE_P(Kills, SqliteKeyValueStoreCrashTest,
                         ::testing::Values(CrashCase{"InsideTheTransaction", true, 5, 1},
                                           CrashCase{"AfterSaveReturned", false, kBigDocument, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CorruptionCase {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

class SqliteKeyValueStoreCorruptionTest : public ::testing::TestWithParam<CorruptionCase> {};

void WriteGarbage(const std::filesystem::path& file) {
    std::string garbage;
    for (int i = 0; i < 500; ++i)
        garbage += "this is not a database ";
    WriteWholeFile(file, garbage);
}

void ScrambleEveryPageButTheFirst(const std::filesystem::path& file) {
    {
        // Closing the last connection moves the WAL content into the main file, which is read
        // after this block.
        SqliteKeyValueStore store(file);
        for (int i = 0; i < 200; ++i)
            store.SetString("key" + std::to_string(i), std::string(300, 'v'));
        store.Save();
    }
    std::string content = ReadWholeFile(file);
    // 200 values of 300 bytes make 60000 bytes, so the file must reach well past its first page.
    ASSERT_GT(content.size(), 8192u);
    // The first 4096 bytes stay intact, so the file still begins like a database and the damage
    // lies further in.
    for (std::size_t i = 4096; i < content.size(); ++i)
        content[i] = static_cast<char>((i * 131) & 0xFF);
    WriteWholeFile(file, content);
}

TEST_P(SqliteKeyValueStoreCorruptionTest, AnUnreadableFileIsKeptAsideAndAnEmptyStoreStarts) {
    test::TempDirectory folder;
    const std::filesystem::path file = folder / "store.db";
    GetParam().damage(file);
    // Taken before the store opens the file, to compare the kept copy with it byte for byte.
    const std::string damaged = ReadWholeFile(file);

    UtcClock::SetForTests(134424886700000000);  // 2026-12-23 08:37:50 UTC
    LogCapture log;
    {
        SqliteKeyValueStore store(file);
        // The constructor names the kept file, so the fixed time is needed only up to here.
        UtcClock::UseSystem();
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("isFirst", 1);
        EXPECT_TRUE(store.TrySave());
    }
    const std::filesystem::path kept = folder / "store.db.corrupt-20261223T083750Z";
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ReadWholeFile(kept), damaged);
    ASSERT_EQ(log.Count("[E] "), 1u);
    EXPECT_TRUE(log.Contains(kept.string()));
    // The new file stands at the original path and opens again with the value saved after the
    // damage.
    EXPECT_EQ(SqliteKeyValueStore(file).GetInt("isFirst"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteKeyValueStoreCorruptionTest,
                         ::testing::Values(CorruptionCase{"NotADatabase", WriteGarbage},
                                           CorruptionCase{"ScrambledPages", ScrambleEveryPageButTheFirst}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKeyValueStoreTest, ASecondCorruptFileInTheSameSecondGetsItsOwnName) {
    test::TempDirectory folder;
    const std::filesystem::path file = folder / "store.db";
    // With the clock standing still, both kept files would get the same name, so the second one
    // takes the suffix -2.
    UtcClock::SetForTests(134424886700000000);
    for (int i = 0; i < 2; ++i) {
        WriteGarbage(file);
        SqliteKeyValueStore store(file);
    }
    UtcClock::UseSystem();
    EXPECT_TRUE(std::filesystem::exists(folder / "store.db.corrupt-20261223T083750Z"));
    EXPECT_TRUE(std::filesystem::exists(folder / "store.db.corrupt-20261223T083750Z-2"));
}

}  // namespace
}  // namespace eh
