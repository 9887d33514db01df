#include "game/boot/RunReport.h"

#include <string>

#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceStats.h"
#include "game/defence/MainGates.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void AddProgressToReport(const PlayerStorage& storage, nlohmann::ordered_json& report) {
    if (!storage.concretePlayerData) return;
    PlayerData& record = *storage.concretePlayerData;
    PlayerWorld& world = record.GetCurrencyWorld();

    report["world"] = NameOrNumber(record.ConcreteWorld);
    nlohmann::ordered_json builds = nlohmann::ordered_json::object();
    for (const WorldBuild& b : world.WorldBuilds.playerBuilds)
        builds[NameOrNumber(b.BuildType)] = b.BuildLevel;
    report["buildings"] = builds;

    nlohmann::ordered_json zones = nlohmann::ordered_json::array();
    for (const PlayerZone* z : world.WorldZones.GetUnLockedZones())
        zones.push_back(z->ZoneIndex);
    report["unlockedZones"] = zones;

    nlohmann::ordered_json benches = nlohmann::ordered_json::object();
    for (const PlayerWorkbench& w : world.WorldWorkbenches.playerWorkbenches)
        benches[NameOrNumber(w.WorkbenchType)] = {{"loaded", w.CollectedCount}, {"crafted", w.CraftedCount}};
    report["workbenches"] = benches;

    report["day"] = record.currencyDay;
    report["timeOfDay"] = NameOrNumber(record.CurrencyTimeOfDay);
    report["secondsLeftInPhase"] = record.CurrencySessionDuration;
}

void AddNavigationToReport(const ILocationNavigation& navigation, nlohmann::ordered_json& report) {
    report["navigation"] = {{"built", navigation.IsBuilt()},
                            {"tiles", navigation.TileCount()},
                            {"buildMs", navigation.BuildMilliseconds()},
                            {"longestTileMs", navigation.LongestTileMilliseconds()}};
}

void AddNightToReport(const PlayerStorage& storage, int nightsSeen, nlohmann::ordered_json& report) {
    if (!storage.concretePlayerData) return;
    const PlayerData& record = *storage.concretePlayerData;
    report["night"] = {{"day", record.currencyDay},
                       {"timeOfDay", NameOrNumber(record.CurrencyTimeOfDay)},
                       {"secondsLeft", record.CurrencySessionDuration},
                       {"nightsSeen", nightsSeen}};
}

void AddWallsToReport(const DependencyContainer& registry, nlohmann::ordered_json& report) {
    const auto* gates = dynamic_cast<const MainGates*>(registry.Gates);
    if (!gates) return;
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const Fence* fence : gates->childFences)
        sections.push_back({{"fence", NameOrNumber(fence->FenceType)},
                            {"health", fence->fenceStats->Health},
                            {"maxHealth", fence->fenceStats->MaxHealth},
                            {"broken", fence->Destructed}});
    report["walls"] = {{"gatesLevel", gates->BuildLevel},
                       {"broken", gates->GetDestructedCount()},
                       {"repairsPaid", gates->repairsPaid},
                       {"sections", sections}};
}

}  // namespace eh
