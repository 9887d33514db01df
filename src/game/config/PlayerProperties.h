#pragma once

#include <string>
#include <vector>

#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

// Display data of one tunable property. IsTime marks a duration, where smaller is better: the
// balance subtracts curve contributions from it instead of adding them.
struct PlayerProperty {
    eh::PlayerPropertyType PlayerPropertyType = eh::PlayerPropertyType::Health;
    std::string Icon;
    bool IsTime = false;
};

struct PlayerEquipProperty {
    eh::EquipType EquipType = eh::EquipType::Cloth;
    std::string Icon;
};

// The icons of the tunable properties and equipment categories, and which properties are durations.
class PlayerProperties {
public:
    std::vector<PlayerProperty> playerProperties;
    std::vector<PlayerEquipProperty> playerEquipProperties;

    const PlayerProperty* GetPlayerProperty(PlayerPropertyType playerPropertyType) const;
    const PlayerEquipProperty* GetPlayerEquipProperty(EquipType equipType) const;
    // The IsTime flag of the property; false (and an error in the log) when it has no entry.
    bool IsTime(PlayerPropertyType playerPropertyType) const;

    // Requires an entry for every PlayerPropertyType and EquipType.
    static PlayerProperties FromData(const DataNode& data);
};

}  // namespace eh
