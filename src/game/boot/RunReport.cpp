#include "game/boot/RunReport.h"

#include <string>

#include "game/buildings/Fireplace.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/enemies/EnemiesController.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// The night attack: monsters alive now, killed and what they stole in this run, instances made.
void AddMonstersToReport(const PlayerStorage& storage, nlohmann::ordered_json& report) {
    const EnemiesController* controller =
        storage.dependencyContainerSO ? storage.dependencyContainerSO->EnemiesController : nullptr;
    if (!controller) return;
    nlohmann::ordered_json stolen = nlohmann::ordered_json::object();
    for (const auto& [type, count] : controller->Stolen())
        stolen[NameOrNumber(type)] = count;
    report["monsters"] = {{"alive", controller->AliveCount()},
                          {"killed", controller->KilledCount()},
                          {"stolen", stolen},
                          {"pool", controller->enemiesPool.EnemiesPoolList.size()}};
}

}  // namespace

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
    AddMonstersToReport(storage, report);
}

void AddCampToReport(const PlayerStorage& storage, const DependencyContainer& registry,
                     nlohmann::ordered_json& report) {
    if (!storage.concretePlayerData) return;
    const WorldBuilds& builds = storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic).WorldBuilds;
    int heals = 0;
    int healthHealed = 0;
    if (const LocationZones* location = registry.CurrencyWorld) {
        for (IMine* mine : location->FireplaceBuilds.GetFireplaces()) {
            if (const auto* fireplace = dynamic_cast<const Fireplace*>(mine)) {
                heals += fireplace->healsGiven;
                healthHealed += fireplace->healthGiven;
            }
        }
    }
    report["camp"]["equipmentLevel"] = builds.GetBuildLevel(BuildType::Armory);
    report["camp"]["toolLevel"] = builds.GetBuildLevel(BuildType::Equipment);
    report["camp"]["fireplaceLevel"] = builds.GetBuildLevel(BuildType::Fireplace);
    report["camp"]["fireplaceHeals"] = heals;
    report["camp"]["fireplaceHealthHealed"] = healthHealed;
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

}  // namespace eh
