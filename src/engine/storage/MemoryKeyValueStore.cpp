/*
 * Keeps two ordered maps in memory: a working one that reads and changes go to, and a snapshot
 * that Save() replaces with a full copy of the working one. Typed reads return the default both
 * for a missing key and for a value of the other type. Reopened() builds a store from the snapshot
 * alone, so anything set or deleted since the last Save() is undone there.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace eh {

int MemoryKeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

bool MemoryKeyValueStore::HoldsInt(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<int>(found->second);
}

std::vector<std::string> MemoryKeyValueStore::KeysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    // Keys sharing a prefix lie side by side in the sorted map, so the first mismatch ends the
    // scan. An empty prefix matches every key.
    for (auto entry = values_.lower_bound(prefix); entry != values_.end(); ++entry) {
        if (entry->first.compare(0, prefix.size(), prefix) != 0) break;
        keys.push_back(entry->first);
    }
    return keys;
}

void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
}

void MemoryKeyValueStore::Save() {
    saved_ = values_;
    ++saveCount_;
}

MemoryKeyValueStore MemoryKeyValueStore::Reopened() const {
    MemoryKeyValueStore store;
    store.values_ = saved_;
    store.saved_ = saved_;
    return store;
}

}  // namespace eh
