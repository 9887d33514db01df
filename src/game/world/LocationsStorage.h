/*
 * Holds the list of worlds, each a type with its name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

struct LocationSet {
    eh::WorldType WorldType = eh::WorldType::Basic;
    std::string Name;
};

// The catalogue of worlds.
class LocationsStorage {
public:
    std::vector<LocationSet> worlds;

    // Null when the type is not listed. The pointer leads into worlds, so adding entries can
    // invalidate it.
    const LocationSet* GetLocationSet(WorldType worldType) const;
    static LocationsStorage FromData(const DataNode& data);
};

}  // namespace eh
