/*
 * Serves reads from a map loaded when the store opens; SQLite is used only to load that map and to
 * write changes back. A set or delete updates the map and records the key's latest state in
 * pending_. A save applies cleared_ first and pending_ after it in one transaction, and both are
 * reset only once that has committed. Opening checks the database before loading it: a file that
 * fails is renamed and a second attempt creates a new one, while a lock held elsewhere throws.
 */
#include "engine/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/device/Log.h"
#include "engine/device/UtcClock.h"

namespace eh {

namespace {

// A failed SQLite call: its result code and a message naming what was being done.
struct SqliteFailure {
    int code = SQLITE_OK;
    std::string message;
};

// Call this before any further SQLite call on the connection, because sqlite3_errmsg describes the
// most recent one. Without a connection only the general text for the code is available.
SqliteFailure FailureOf(sqlite3* db, int code, const char* doing) {
    return {code, std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

// One prepared statement, finalised when it goes out of scope. Values are always bound, never
// written into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    // After a failed prepare the pointer is still null, which sqlite3_finalize accepts as a no-op.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return code_ == SQLITE_OK; }
    int Code() const { return code_; }
    sqlite3_stmt* Get() const { return statement_; }

    // Once an error is stored, later binds are skipped, so the first failure survives until Step()
    // returns it. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away
    // before the step. Parameter indexes start at 1, column indexes at 0.
    void BindText(int index, const std::string& text) {
        if (code_ == SQLITE_OK) {
            code_ = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
        }
    }
    void BindInt(int index, int value) {
        if (code_ == SQLITE_OK) code_ = sqlite3_bind_int(statement_, index, value);
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() {
        if (code_ != SQLITE_OK && code_ != SQLITE_ROW) return code_;
        const int result = sqlite3_step(statement_);
        // A finished statement is stored as SQLITE_OK, while the caller still gets SQLITE_DONE and
        // can tell the end from a row.
        code_ = result == SQLITE_ROW ? SQLITE_ROW : (result == SQLITE_DONE ? SQLITE_OK : result);
        return result;
    }
    std::string ColumnText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // A NULL column becomes an empty string. The byte count is asked for after the text, since
        // fetching the text may convert the value, and using it keeps embedded zero bytes.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int code_;
};

bool Run(sqlite3* db, const char* sql, SqliteFailure& failure) {
    Statement statement(db, sql);
    int result = statement.Prepared() ? statement.Step() : statement.Code();
    while (result == SQLITE_ROW)
        result = statement.Step();
    if (result == SQLITE_DONE || result == SQLITE_OK) return true;
    failure = FailureOf(db, result, sql);
    return false;
}

// Runs a pragma that answers with one text row and checks the answer.
bool RunExpecting(sqlite3* db, const char* sql, const char* expected, SqliteFailure& failure) {
    Statement statement(db, sql);
    const int result = statement.Prepared() ? statement.Step() : statement.Code();
    // Finishing without a row is a failure too, as there is no answer to compare.
    if (result != SQLITE_ROW) {
        failure = FailureOf(db, result, sql);
        return false;
    }
    std::string answer = statement.ColumnText(0);
    if (answer != expected) {
        // An integrity check answers with many lines; the first few say enough.
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        if (answer.size() > 160) answer = answer.substr(0, 160) + "...";
        failure = {SQLITE_CORRUPT, std::string(sql) + " answered '" + answer + "'"};
        return false;
    }
    return true;
}

bool IsLockedByOthers(int code) {
    // Extended result codes carry the primary code in their low 8 bits: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xFF gives 5, which is SQLITE_BUSY.
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::filesystem::path FreeNameBeside(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path candidate = file.string() + suffix;
    // Numbering starts at 2 because the bare suffix counts as the first name: after "x.corrupt"
    // come "x.corrupt-2" and "x.corrupt-3".
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = file.string() + suffix + "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    Open();
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Close();
}

void SqliteKeyValueStore::Open() {
    std::error_code ignored;
    // An error here is not reported on its own; if the folder is missing, opening the database
    // fails and Open() throws with that message.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // Checked before anything else so that a directory at this path is refused rather than renamed
    // as a damaged store.
    if (std::filesystem::exists(file_) && !std::filesystem::is_regular_file(file_)) {
        throw std::runtime_error("the store " + file_.string() + " is not a file");
    }
    // Must be asked before TryOpen(), which can create the file itself. If nothing was there,
    // there is nothing to keep aside and the failure is thrown directly.
    const bool existed = std::filesystem::exists(file_);
    std::string problem;
    if (TryOpen(problem)) return;
    if (!existed) throw std::runtime_error("cannot create the store " + file_.string() + ": " + problem);
    KeepCorruptFileAside(problem);
    if (!TryOpen(problem)) {
        throw std::runtime_error("cannot create the store " + file_.string() + ": " + problem);
    }
}

// Returns true with the connection open and values_ filled, or false with the connection closed
// and values_ empty. Each step runs only if the ones before it succeeded, so the failure kept is
// the first one.
bool SqliteKeyValueStore::TryOpen(std::string& problem) {
    Close();
    values_.clear();
    SqliteFailure failure;
    const int opened =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = opened == SQLITE_OK;
    // SQLite usually hands back a connection even when opening fails; its message is read here and
    // Close() below releases it.
    if (!ok) failure = FailureOf(db_, opened, "open");
    // Set before the first statement, so that a lock held briefly elsewhere is waited out for up
    // to 2000 ms instead of failing at once.
    if (ok) sqlite3_busy_timeout(db_, 2000);
    ok = ok && RunExpecting(db_, "PRAGMA journal_mode=WAL", "wal", failure);
    ok = ok && Run(db_, "PRAGMA synchronous=FULL", failure);
    ok = ok && Run(db_, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)", failure);
    ok = ok && RunExpecting(db_, "PRAGMA quick_check", "ok", failure);
    if (ok) {
        Statement select(db_, "SELECT key, value FROM entries");
        int result = select.Prepared() ? select.Step() : select.Code();
        for (; result == SQLITE_ROW; result = select.Step()) {
            sqlite3_stmt* row = select.Get();
            std::string key = select.ColumnText(0);
            // The value column is declared without a type, so SQLite stores what was bound
            // unconverted and integers can be told from text here.
            if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
                values_[std::move(key)] = sqlite3_column_int(row, 1);
            } else {
                values_[std::move(key)] = select.ColumnText(1);
            }
        }
        if (result != SQLITE_DONE) {
            ok = false;
            failure = FailureOf(db_, result, "reading the entries");
        }
    }
    if (ok) return true;
    problem = failure.message;
    Close();
    values_.clear();
    // This has to throw: returning false would make Open() rename a file that is merely in use.
    if (IsLockedByOthers(failure.code)) {
        throw std::runtime_error("the store " + file_.string() + " is in use by another process (" + problem +
                                 ")");
    }
    return false;
}

// Relies on TryOpen() having closed the connection. If the rename fails, the file stays where it
// is and the exception stops Open() from starting an empty store.
void SqliteKeyValueStore::KeepCorruptFileAside(const std::string& problem) {
    const std::filesystem::path kept = FreeNameBeside(file_, ".corrupt-" + UtcClock::FormatForFileName());
    std::error_code error;
    std::filesystem::rename(file_, kept, error);
    if (error) {
        throw std::runtime_error("the store " + file_.string() + " cannot be read (" + problem +
                                 ") and cannot be moved aside: " + error.message());
    }
    std::error_code ignored;
    // SQLite finds the journal by the database name plus "-wal", so it is renamed to match the
    // kept file. Left behind, it would lie beside the new database. The "-shm" file is only an
    // index SQLite can rebuild from the journal.
    const std::filesystem::path wal = file_.string() + "-wal";
    if (std::filesystem::exists(wal)) std::filesystem::rename(wal, kept.string() + "-wal", ignored);
    std::filesystem::remove(file_.string() + "-shm", ignored);
    Log::Error("the store " + file_.string() + " cannot be read (" + problem + "); it was kept as " +
               kept.string() + " and an empty store was started");
}

// Does not save pending changes. Resetting the pointer makes repeated calls harmless and lets
// TrySave() see that the store is not open.
void SqliteKeyValueStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteKeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

bool SqliteKeyValueStore::HoldsInt(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<int>(found->second);
}

// Reads the map, not the table, so keys set but not yet saved are included and deleted ones are
// already gone.
std::vector<std::string> SqliteKeyValueStore::KeysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (auto entry = values_.lower_bound(prefix); entry != values_.end(); ++entry) {
        if (entry->first.compare(0, prefix.size(), prefix) != 0) break;
        keys.push_back(entry->first);
    }
    return keys;
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    // An empty entry, not a missing one, is what makes the next save delete the row. It also
    // replaces a value still pending for the same key.
    pending_[key] = std::nullopt;
}

void SqliteKeyValueStore::DeleteAll() {
    values_.clear();
    // Earlier pending changes are dropped because the wipe covers them; later ones collect anew
    // and are written after it.
    pending_.clear();
    cleared_ = true;
}

void SqliteKeyValueStore::Set(const std::string& key, Value value) {
    // pending_ takes its copy first, since the next line moves the value away.
    pending_[key] = value;
    values_[key] = std::move(value);
}

// The result is dropped here; a failure shows only in the log and in HasPendingChanges().
void SqliteKeyValueStore::Save() {
    TrySave();
}

bool SqliteKeyValueStore::TrySave() {
    if (!HasPendingChanges()) return true;
    std::string problem;
    if (!db_ || !WritePending(problem)) {
        Log::Error("saving the store " + file_.string() + " failed: " + (db_ ? problem : "not open"));
        return false;
    }
    // Reached only after a successful commit. Clearing earlier would lose the changes that a later
    // save should retry.
    pending_.clear();
    cleared_ = false;
    return true;
}

bool SqliteKeyValueStore::WritePending(std::string& problem) {
    SqliteFailure failure;
    // IMMEDIATE takes the write lock at the start, so a lock held by another connection shows up
    // before any row is written and there is nothing to roll back.
    if (!Run(db_, "BEGIN IMMEDIATE", failure)) {
        problem = failure.message;
        return false;
    }
    int rowsWritten = 0;
    auto wrote = [&] {
        ++rowsWritten;
        if (saveHook_) saveHook_(rowsWritten);
    };
    bool ok = true;
    // The wipe goes first, or it would remove the values set after it. DeleteAll() followed by
    // SetInt("a", 1) runs a delete and then an insert, and the hook receives 1 and then 2; the
    // whole wipe counts as one.
    if (cleared_) {
        ok = Run(db_, "DELETE FROM entries", failure);
        if (ok) wrote();
    }
    for (auto entry = pending_.begin(); ok && entry != pending_.end(); ++entry) {
        const auto& [key, value] = *entry;
        const char* sql = value ? "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value"
                                : "DELETE FROM entries WHERE key = ?1";
        Statement statement(db_, sql);
        statement.BindText(1, key);
        if (value) {
            if (const int* number = std::get_if<int>(&*value)) {
                statement.BindInt(2, *number);
            } else {
                statement.BindText(2, std::get<std::string>(*value));
            }
        }
        // Bind errors need no check of their own, because Step() returns them without running the
        // statement.
        const int result = statement.Step();
        ok = result == SQLITE_DONE;
        if (ok) {
            wrote();
        } else {
            failure = FailureOf(db_, result, "writing a value");
        }
    }
    ok = ok && Run(db_, "COMMIT", failure);
    if (!ok) {
        // The message is copied before the rollback, whose own outcome goes to a separate object
        // and cannot replace the cause.
        problem = failure.message;
        SqliteFailure ignored;
        Run(db_, "ROLLBACK", ignored);
    }
    return ok;
}

}  // namespace eh
