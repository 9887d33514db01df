/*
 * Lists the open zones and building levels of each world in the player record, reading saved data
 * and not the live scene.
 */
#include "game/boot/WorldsReport.h"

#include "game/save/PlayerData.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void AddWorldsToReport(const PlayerStorage& storage, nlohmann::ordered_json& report) {
    // With no record loaded, the report gets no "worlds" key.
    if (!storage.concretePlayerData) return;
    nlohmann::ordered_json worlds = nlohmann::ordered_json::object();
    for (const PlayerWorld& world : storage.concretePlayerData->PlayerWorlds) {
        nlohmann::ordered_json zones = nlohmann::ordered_json::array();
        for (const PlayerZone* zone : world.WorldZones.GetUnLockedZones())
            zones.push_back(zone->ZoneIndex);
        nlohmann::ordered_json builds = nlohmann::ordered_json::object();
        // Keyed by building type: if a type occurs twice in a world, the later level replaces the
        // earlier.
        for (const WorldBuild& build : world.WorldBuilds.playerBuilds)
            builds[NameOrNumber(build.BuildType)] = build.BuildLevel;
        worlds[NameOrNumber(world.WorldType)] = {{"unlockedZones", zones}, {"buildings", builds}};
    }
    report["worlds"] = worlds;
}

}  // namespace eh
