#pragma once

#include <vector>

#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

struct BuildConnection {
    eh::BuildType BuildType = eh::BuildType::None;
    std::vector<WorkbenchType> WorkbenchTypes;
};

// Which building houses which workbench.
class BuildsConnections {
public:
    std::vector<BuildConnection> buildConnections;

    // The building of the first row listing the workbench; BuildType::None when no row does.
    BuildType GetBuild(WorkbenchType workbenchType) const;

    // [ { "BuildType": "Workbench_Wood", "WorkbenchTypes": ["BalkMachine"] }, ... ]
    static BuildsConnections FromData(const DataNode& list);
};

}  // namespace eh
