#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"

namespace eh {

class PlayerData;

// What a document read back may hold without breaking play, taken from the authored data at
// start-up. Values outside are brought back into range; unknown enumeration numbers are kept as
// they are, since nothing breaks on them and a later game may know them.
class PlayerDataLimits {
public:
    struct ZonePrice {
        int ZoneIndex = 0;
        std::vector<InventoryItem> price;
    };
    struct WorldZones {
        WorldType world = WorldType::Basic;
        std::vector<ZonePrice> zones;
    };

    // The last level of each building kind's cost table; kinds not listed are not checked.
    std::vector<std::pair<BuildType, int>> lastBuildLevels;
    // The zones of each world; a world not listed is not checked.
    std::vector<WorldZones> worlds;

    // Counts and levels below 0 become 0 (the player level 1), building levels beyond their
    // table its last level, amounts paid into a zone beyond its price the price, and the records
    // of zones a world does not have are left out. Adds one line "path: fault; what it is now"
    // per change to `notes`; paths name list records by their key.
    void Apply(PlayerData& record, std::vector<std::string>& notes) const;
};

}  // namespace eh
