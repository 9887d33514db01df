/*
 * Keeps delivered amounts in two levels: a storage record found by type, then a resource entry
 * inside it. Both the setter and the getter go through GetStorageCollectedResources, so even
 * reading an unknown storage appends an empty record to the saved list.
 */
#include "game/save/SurvivourStorages.h"

#include "game/save/RecordList.h"

namespace eh {

std::vector<CollectedResource>& SurvivourStorages::GetStorageCollectedResources(StorageType storageType) {
    return FindOrAddRecord(
               survivorStorages, [&](const SurvivourStorage& s) { return s.StorageType == storageType; },
               [&] {
                   return SurvivourStorage{storageType, {}};
               })
        .CollectedResources;
}

// Replaces the stored count and does not add to it: setting 5 and then 3 leaves 3.
void SurvivourStorages::SetCollectedResourceMainStorage(StorageType storageType, ResourceType resourceType,
                                                        int count) {
    FindOrAddCollected(GetStorageCollectedResources(storageType), resourceType).CollectedCount = count;
}

int SurvivourStorages::GetCollectedResourceMainStorage(StorageType storageType, ResourceType resourceType) {
    const auto* entry = FindCollected(GetStorageCollectedResources(storageType), resourceType);
    // Unlike the storage record, a missing resource entry is not created here; it reads as 0.
    return entry ? entry->CollectedCount : 0;
}

void SurvivourStorages::Clear() {
    for (auto& storage : survivorStorages)
        storage.CollectedResources.clear();
}

}  // namespace eh
