#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/storage/KeyValueStore.h"

namespace eh {

// The key-value store kept in memory, with the same semantics as SqliteKeyValueStore: what is set
// is visible at once, Save() makes it "durable", Reopened() shows what a restart would find.
class MemoryKeyValueStore final : public KeyValueStore {
public:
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

    // A store holding only what was saved, as after a restart.
    MemoryKeyValueStore Reopened() const;
    int SaveCount() const { return saveCount_; }

private:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;
    Values values_;
    Values saved_;
    int saveCount_ = 0;
};

}  // namespace eh
