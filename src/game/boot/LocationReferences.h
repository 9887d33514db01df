#pragma once

#include <optional>
#include <vector>

#include "engine/storage/DataNode.h"

namespace eh {

class Node;
class SceneBuilder;
class Zone;

// What the objects of one location say about each other by zone index, checked once the whole
// location is built: every zone has an index of its own, every mine and every listed zone index names
// a zone of this location, and every building a zone waits for stands in it. A fault throws DataError
// at the entry that refers.
void CheckLocationReferences(const Node& location, const std::vector<Zone*>& zones,
                             const SceneBuilder& builder, const std::optional<DataNode>& ignorBoosterZones);

}  // namespace eh
