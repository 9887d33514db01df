/*
 * Maps a workbench to the building that houses it by searching the rows in file order.
 */
#include "game/config/BuildsConnections.h"

#include <algorithm>

#include "game/config/ConfigReaders.h"

namespace eh {

BuildType BuildsConnections::GetBuild(WorkbenchType workbenchType) const {
    for (const auto& row : buildConnections)
        if (std::find(row.WorkbenchTypes.begin(), row.WorkbenchTypes.end(), workbenchType) !=
            row.WorkbenchTypes.end())
            return row.BuildType;
    return BuildType::None;
}

BuildsConnections BuildsConnections::FromData(const DataNode& list) {
    BuildsConnections connections;
    for (const DataNode& item : list.Items()) {
        item.OnlyKeys({"BuildType", "WorkbenchTypes"});
        // The braces fill BuildConnection by position, so their order must match its fields: first
        // the building, then its workbenches. A workbench listed in two rows is accepted, and
        // GetBuild then answers with the earlier row.
        connections.buildConnections.push_back(
            {item["BuildType"].Enum<BuildType>(), ReadEnumList<WorkbenchType>(item["WorkbenchTypes"])});
    }
    return connections;
}

}  // namespace eh
