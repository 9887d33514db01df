/*
 * Loads the display entries of player properties and equipment categories and finds them by type
 * with a linear scan. FromData builds a local object, checks each list through the object's own
 * lookups once it is filled, and returns the result. Where a type occurs twice, the first entry is
 * the one found.
 */
#include "game/config/PlayerProperties.h"

#include "engine/device/Log.h"
#include "game/config/ConfigReaders.h"

namespace eh {

// The pointer refers into the vector, so it lasts only until that vector is changed or destroyed.
const PlayerProperty* PlayerProperties::GetPlayerProperty(PlayerPropertyType playerPropertyType) const {
    for (const auto& property : playerProperties)
        if (property.PlayerPropertyType == playerPropertyType) return &property;
    return nullptr;
}

const PlayerEquipProperty* PlayerProperties::GetPlayerEquipProperty(EquipType equipType) const {
    for (const auto& property : playerEquipProperties)
        if (property.EquipType == equipType) return &property;
    return nullptr;
}

bool PlayerProperties::IsTime(PlayerPropertyType playerPropertyType) const {
    if (const auto* property = GetPlayerProperty(playerPropertyType)) return property->IsTime;
    // A missing entry is logged and treated as an ordinary value, so the caller can carry on with
    // larger meaning better.
    Log::Error("player property without an entry: " + std::string(ToString(playerPropertyType)));
    return false;
}

PlayerProperties PlayerProperties::FromData(const DataNode& data) {
    data.OnlyKeys({"playerProperties", "playerEquipProperties"});
    PlayerProperties properties;
    const DataNode list = data["playerProperties"];
    for (const DataNode& item : list.Items()) {
        item.OnlyKeys({"PlayerPropertyType", "Icon", "IsTime"});
        // The braces fill PlayerProperty by position: type, icon, IsTime. Reordering the struct's
        // fields means reordering these values too.
        properties.playerProperties.push_back({item["PlayerPropertyType"].Enum<PlayerPropertyType>(),
                                               item.String("Icon", ""), item.Bool("IsTime", false)});
    }
    // This has to follow the loop, since the lookup sees just the entries already added.
    RequireEntryForEvery<PlayerPropertyType>(
        list, [&](PlayerPropertyType type) { return properties.GetPlayerProperty(type) != nullptr; });

    const DataNode equip = data["playerEquipProperties"];
    for (const DataNode& item : equip.Items()) {
        item.OnlyKeys({"EquipType", "Icon"});
        properties.playerEquipProperties.push_back(
            {item["EquipType"].Enum<EquipType>(), item.String("Icon", "")});
    }
    RequireEntryForEvery<EquipType>(
        equip, [&](EquipType type) { return properties.GetPlayerEquipProperty(type) != nullptr; });
    return properties;
}

}  // namespace eh
