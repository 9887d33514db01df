#pragma once

#include <string_view>
#include <vector>

#include "game/core/BuildUpgradeResources.h"

namespace eh {

struct WorldStand {
    static constexpr std::string_view JsonKeyField = "StandIndex";
    int StandIndex = 0;
    bool IsCompleted = false;
    BuildUpgradeResources Resources;

    template <class F>
    void Fields(F& f) {
        f("StandIndex", StandIndex);
        f("IsCompleted", IsCompleted);
        f("Resources", Resources);
    }
};

class WorldStands {
public:
    std::vector<WorldStand> worldStands;

    template <class F>
    void Fields(F& f) {
        f("worldStands", worldStands);
    }

    WorldStand& GetStandData(int index);
    // Stores the completion and copies of the price entries (type, count and collected count;
    // nothing is in process in a stored copy).
    void UpdateData(int standIndex, bool isCompleted,
                    const std::vector<InventoryResourceBuild>& priceEntries);
};

}  // namespace eh
