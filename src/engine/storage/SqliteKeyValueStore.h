#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;

namespace eh {

// The key-value store on one SQLite database file (WAL journal, synchronous=FULL).
//
// Every value lives in memory; Set/Delete change the memory at once and are remembered as pending.
// Save() writes all pending changes in one transaction: after a crash the file holds either all of
// them or none. DeleteAll() is pending like any other change: it reaches the file at the next
// Save(), in the same transaction as whatever was set after it. Changes not saved when the store
// is destroyed are dropped.
//
// A file that is not a readable database is renamed to "<file>.corrupt-<UTC time>", an error names
// where it went, and the store starts empty. Throws std::runtime_error when no database can be
// opened at the path at all (folder not writable, or the file locked by another process).
class SqliteKeyValueStore final : public KeyValueStore {
public:
    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    bool HoldsInt(const std::string& key) const override;
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

    // Save() reporting whether it worked; a failed save logs an error and keeps the changes pending.
    bool TrySave();
    bool HasPendingChanges() const { return cleared_ || !pending_.empty(); }
    const std::filesystem::path& File() const { return file_; }

    // Called inside the save transaction after each written row, with the count written so far.
    using SaveHook = std::function<void(int rowsWritten)>;
    void SetSaveHookForTests(SaveHook hook) { saveHook_ = std::move(hook); }

private:
    using Value = std::variant<int, std::string>;

    void Open();
    bool TryOpen(std::string& problem);
    void KeepCorruptFileAside(const std::string& problem);
    void Close();
    bool WritePending(std::string& problem);
    void Set(const std::string& key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: deleted
    bool cleared_ = false;
    SaveHook saveHook_;
};

}  // namespace eh
