/*
 * Writes separate sections of a run's report, reading the saved player record for progress and the
 * live scene objects for fights, walls and heals. The functions share no state and can be called
 * in any order, since they write under different keys of the report passed in. Where a section's
 * main source is missing, such as the record or the main gates, the function returns early and
 * leaves its keys out. Enum values become JSON keys through NameOrNumber, and counters kept by the
 * game objects are read here without being reset.
 */
#include "game/boot/RunReport.h"

#include <cmath>

#include <string>

#include "engine/runtime/Scene.h"
#include "game/buildings/Fireplace.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/defence/AutoGunMainBuild.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceStats.h"
#include "game/defence/MainGates.h"
#include "game/defence/Trap.h"
#include "game/defence/TrapStats.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// The night attack: monsters alive now, killed and what they stole in this run, instances made.
void AddMonstersToReport(const PlayerStorage& storage, nlohmann::ordered_json& report) {
    // Both the container and its controller may be absent; the report then has no "monsters" key
    // at all, which differs from a section full of zeros.
    const EnemiesController* controller =
        storage.dependencyContainerSO ? storage.dependencyContainerSO->EnemiesController : nullptr;
    if (!controller) return;
    nlohmann::ordered_json stolen = nlohmann::ordered_json::object();
    for (const auto& [type, count] : controller->Stolen())
        stolen[NameOrNumber(type)] = count;
    // These two start as objects because value() in the loop below throws on a null JSON value.
    nlohmann::ordered_json states = nlohmann::ordered_json::object();
    nlohmann::ordered_json targets = nlohmann::ordered_json::object();
    nlohmann::ordered_json at = nlohmann::ordered_json::array();
    for (const Enemy* enemy : controller->enemiesPool.EnemiesPoolList) {
        // The pool also holds instances that are inactive or dead. Skipping them here means that
        // the counts in "states" and in "targets" each add up to the number of positions in "at".
        // The "alive" figure is the controller's own count and does not come from this loop.
        if (!enemy->GetNode().ActiveSelf() || !enemy->spiderStats || enemy->spiderStats->IsDead) continue;
        const glm::vec3 p = enemy->GetNode().Position();
        // Scaling by ten around the rounding keeps one decimal: 12.34 becomes 123.4, then 123,
        // then about 12.3. Height is left out, so an entry is an x and z pair.
        at.push_back({std::round(p.x * 10.0f) / 10.0f, std::round(p.z * 10.0f) / 10.0f});
        // A state met for the first time has no key yet, so value() supplies 0 and the count
        // begins at 1.
        states[NameOrNumber(enemy->EnemyState)] = states.value(NameOrNumber(enemy->EnemyState), 0) + 1;
        // An enemy without a target and one whose target gives no node are both counted under
        // "none". Targets are grouped by node name, so nodes that share a name share a count.
        const Node* target = enemy->spiderTarget ? enemy->spiderTarget->TargetTransform() : nullptr;
        const std::string name = target ? target->name : "none";
        targets[name] = targets.value(name, 0) + 1;
    }
    report["monsters"] = {{"alive", controller->AliveCount()},
                          {"killed", controller->KilledCount()},
                          {"stolen", stolen},
                          {"pool", controller->enemiesPool.EnemiesPoolList.size()},
                          {"states", states},
                          {"targets", targets},
                          {"at", at}};
}

}  // namespace

// Without a loaded record nothing is written, not even the monsters section, because that one is
// added from the end of this function. The keys go straight into the top level of the report,
// apart from "monsters", which has an object of its own.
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
    // The world is named here, whereas AddProgressToReport takes the current one, so these levels
    // do not follow the world being played.
    const WorldBuilds& builds = storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic).WorldBuilds;
    int heals = 0;
    int healthHealed = 0;
    if (const LocationZones* location = registry.CurrencyWorld) {
        for (IMine* mine : location->FireplaceBuilds.GetFireplaces()) {
            // The location hands out its fireplaces as IMine, and the heal counters belong to
            // Fireplace, so an entry of another class adds nothing.
            if (const auto* fireplace = dynamic_cast<const Fireplace*>(mine)) {
                heals += fireplace->healsGiven;
                healthHealed += fireplace->healthGiven;
            }
        }
    }
    // Setting the keys one by one adds to a "camp" object that may already be in the report, while
    // sections such as "night" and "walls" are replaced whole. Without a location the two heal
    // totals are still written, as 0.
    report["camp"]["equipmentLevel"] = builds.GetBuildLevel(BuildType::Armory);
    report["camp"]["toolLevel"] = builds.GetBuildLevel(BuildType::Equipment);
    report["camp"]["fireplaceLevel"] = builds.GetBuildLevel(BuildType::Fireplace);
    report["camp"]["fireplaceHeals"] = heals;
    report["camp"]["fireplaceHealthHealed"] = healthHealed;
}

// The figures are written even when the mesh is not built, so read "built" before relying on the
// others.
void AddNavigationToReport(const ILocationNavigation& navigation, nlohmann::ordered_json& report) {
    report["navigation"] = {{"built", navigation.IsBuilt()},
                            {"tiles", navigation.TileCount()},
                            {"buildMs", navigation.BuildMilliseconds()},
                            {"longestTileMs", navigation.LongestTileMilliseconds()}};
}

// The caller counts nightsSeen and passes it in; the other values come from the record.
void AddNightToReport(const PlayerStorage& storage, int nightsSeen, nlohmann::ordered_json& report) {
    if (!storage.concretePlayerData) return;
    const PlayerData& record = *storage.concretePlayerData;
    report["night"] = {{"day", record.currencyDay},
                       {"timeOfDay", NameOrNumber(record.CurrencyTimeOfDay)},
                       {"secondsLeft", record.CurrencySessionDuration},
                       {"nightsSeen", nightsSeen}};
}

void AddWallsToReport(const DependencyContainer& registry, nlohmann::ordered_json& report) {
    // The cast gives null both for missing gates and for gates of another class, so one check
    // covers the two cases.
    const auto* gates = dynamic_cast<const MainGates*>(registry.Gates);
    if (!gates) return;
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const Fence* fence : gates->childFences)
        sections.push_back({{"fence", NameOrNumber(fence->FenceType)},
                            {"health", fence->fenceStats->Health},
                            {"maxHealth", fence->fenceStats->MaxHealth},
                            {"broken", fence->Destructed},
                            {"bites", fence->bitesTaken},
                            {"timesBroken", fence->timesBroken}});
    // "broken" is a number of sections at this level, but a yes or no inside an entry of
    // "sections".
    report["walls"] = {{"gatesLevel", gates->BuildLevel},
                       {"broken", gates->GetDestructedCount()},
                       {"repairsPaid", gates->repairsPaid},
                       {"sectionsMended", gates->sectionsMended},
                       {"sections", sections}};
}

namespace {

// Names the source that a kill is credited to, or returns null when the attacker belongs to none.
// The class test comes before the switch so that the main building's gun is reported as "gun"
// whatever its AttackerType says. The names returned must match the keys set up in
// AddDefenceToReport.
const char* KillSource(const Attacker& attacker) {
    if (dynamic_cast<const AutoGunMainBuild*>(&attacker)) return "gun";
    switch (attacker.AttackerType) {
        case AttackerType::Player:
            return "hero";
        case AttackerType::Surviver:
            return "survivor";
        case AttackerType::Tower:
            return "tower";
        case AttackerType::Trap:
            return "trap";
        case AttackerType::None:
            break;
    }
    return nullptr;
}

}  // namespace

void AddDefenceToReport(Scene& scene, nlohmann::ordered_json& report) {
    // The zeros are needed as well as tidy: the additions below read the old value with
    // get<int>(), which throws on the null that a missing key would create. A new name in
    // KillSource therefore needs its zero here. They also keep a source without kills in the
    // report.
    nlohmann::ordered_json kills = {{"hero", 0}, {"survivor", 0}, {"tower", 0}, {"gun", 0}, {"trap", 0}};
    for (const Attacker* attacker : scene.Root().GetComponentsInChildren<Attacker>(true))
        if (const char* source = KillSource(*attacker))
            kills[source] = kills[source].get<int>() + attacker->kills;
    nlohmann::ordered_json traps = nlohmann::ordered_json::object();
    for (const Trap* trap : scene.Root().GetComponentsInChildren<Trap>(true)) {
        // Kills counted by the traps themselves are added on top of those from attackers whose
        // source is "trap".
        kills["trap"] = kills["trap"].get<int>() + trap->kills;
        traps[NameOrNumber(trap->TrapType)] = {{"level", trap->TrapLevel},
                                               {"health", trap->trapStats ? trap->trapStats->Health : 0},
                                               {"destroyed", trap->IsDestroyed()},
                                               {"hits", trap->hits}};
    }
    report["defence"] = {{"traps", traps}, {"kills", kills}};
}

}  // namespace eh
