/*
 * Builds the catalogue of worlds from a data tree and looks worlds up by type; if a type is listed
 * twice, the first entry wins.
 */
#include "game/world/LocationsStorage.h"

namespace eh {

const LocationSet* LocationsStorage::GetLocationSet(WorldType worldType) const {
    for (const auto& set : worlds)
        if (set.WorldType == worldType) return &set;
    return nullptr;
}

LocationsStorage LocationsStorage::FromData(const DataNode& data) {
    LocationsStorage storage;
    for (const DataNode& item : data["worlds"].Items()) {
        item.OnlyKeys({"WorldType", "Name"});
        LocationSet set;
        set.WorldType = item["WorldType"].Enum<WorldType>();
        set.Name = item["Name"].String();
        // Keeps the order of the data, which decides between duplicates.
        storage.worlds.push_back(set);
    }
    return storage;
}

}  // namespace eh
