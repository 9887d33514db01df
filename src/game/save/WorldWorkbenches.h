/*
 * Defines the saved counts of a workbench and the list holding them for one world. Updating may
 * add a record, while the two getters fall back to 0 when there is none.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

struct PlayerWorkbench {
    static constexpr std::string_view JsonKeyField = "WorkbenchType";
    eh::WorkbenchType WorkbenchType = eh::WorkbenchType::BalkMachine;
    int CollectedCount = 0;  // raw resource loaded
    int CraftedCount = 0;    // crafted resource waiting to be taken

    template <class F>
    void Fields(F& f) {
        f("WorkbenchType", WorkbenchType);
        f("CollectedCount", CollectedCount);
        f("CraftedCount", CraftedCount);
    }
};

class WorldWorkbenches {
public:
    std::vector<PlayerWorkbench> playerWorkbenches;

    template <class F>
    void Fields(F& f) {
        f("playerWorkbenches", playerWorkbenches);
    }

    void UpdateWorkbenchData(WorkbenchType workbenchType, int collectedCount, int craftedCount);
    int GetCollectedResourceForWorkbench(WorkbenchType workbenchType) const;
    int GetCraftedResourceForWorkbench(WorkbenchType workbenchType) const;
    // Drops the records entirely, after which both getters return 0 for every type.
    void Clear() { playerWorkbenches.clear(); }

    // Null means no record, which the getters do not tell apart from a count of 0. The pointer is
    // valid until the list grows or is cleared.
    const PlayerWorkbench* Find(WorkbenchType workbenchType) const;
};

}  // namespace eh
