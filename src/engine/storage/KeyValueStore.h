#pragma once

#include <string>
#include <vector>

namespace eh {

// The persistent key-value store the save store writes to. Set values are visible at once;
// Save() makes everything set so far durable in one step (all or nothing).
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Whether the key holds an integer (false for a text or a missing key).
    virtual bool HoldsInt(const std::string& key) const = 0;
    // The keys that begin with `prefix`, in ascending order.
    virtual std::vector<std::string> KeysWithPrefix(const std::string& prefix) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

}  // namespace eh
