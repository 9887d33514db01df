#pragma once

#include <string_view>
#include <vector>

#include "game/save/CollectedResource.h"

namespace eh {

struct SurvivourStorage {
    static constexpr std::string_view JsonKeyField = "StorageType";
    eh::StorageType StorageType = eh::StorageType::OreStorage;
    std::vector<CollectedResource> CollectedResources;  // delivered by survivors

    template <class F>
    void Fields(F& f) {
        f("StorageType", StorageType);
        f("CollectedResources", CollectedResources);
    }
};

// What survivors have delivered to each storage of one world.
class SurvivourStorages {
public:
    std::vector<SurvivourStorage> survivorStorages;

    template <class F>
    void Fields(F& f) {
        f("survivorStorages", survivorStorages);
    }

    // Every lookup creates the storage's record when it is missing.
    std::vector<CollectedResource>& GetStorageCollectedResources(StorageType storageType);
    void SetCollectedResourceMainStorage(StorageType storageType, ResourceType resourceType, int count);
    int GetCollectedResourceMainStorage(StorageType storageType, ResourceType resourceType);
    // Empties every storage's list; the storage records stay.
    void Clear();
};

}  // namespace eh
