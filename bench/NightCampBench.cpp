/*
 * Runs the real game headless, turns it into a night camp under siege and times single frames of
 * it. The set-up has a fixed order: wait for play and the navigation mesh, raise the storages,
 * switch to night, let the camp run, then gather the outer zones and monster kinds and release the
 * first wave. The timed loop keeps the monster count near its target, so that the load does not
 * fade as they fall.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/MainStorageBuild.h"
#include "game/config/EnemiesStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/defence/GlobalTimer.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/survivors/Survivor.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"
#include "support/HeadlessGame.h"

namespace eh {
namespace {

constexpr int kMonsters = 50;
constexpr std::array<BuildType, 3> kStorages{BuildType::WoodStorage, BuildType::StoneStorage,
                                             BuildType::OreStorage};
// Scene node names, index for index with kStorages; the two arrays must stay in the same order.
constexpr std::array<const char*, 3> kStorageNodes{"WoodStorage", "StoneStorage", "OreStorage"};

void RaiseStorages(test::HeadlessGame& game) {
    PlayerWorld& record = game.App().Storage().concretePlayerData->GetCurrencyWorld(WorldType::Basic);
    for (std::size_t i = 0; i < kStorages.size(); ++i) {
        // The level goes into the record before LoadBuild is called on the building. A node
        // missing from the scene would leave nothing to call it on.
        record.WorldBuilds.UpdateBuildLevel(kStorages[i], 2);
        game.App().GetScene().FindNode(kStorageNodes[i])->GetComponent<MainStorageBuild>()->LoadBuild();
    }
}

int WorkingSurvivors(test::HeadlessGame& game) {
    int working = 0;
    // Counts a worker only if it is a Survivor, active in the scene and running its scenario. The
    // && yields a bool, which adds 0 or 1.
    for (const char* name : kStorageNodes)
        for (ISurvivorWorker* worker :
             game.App().GetScene().FindNode(name)->GetComponent<MainStorageBuild>()->survivors)
            if (const auto* survivor = dynamic_cast<const Survivor*>(worker))
                working += survivor->GetNode().ActiveInHierarchy() && survivor->ScenarioRunning();
    return working;
}

// The open zones outside the camp, where the night's monsters come from.
std::vector<Zone*> OuterZones(const LocationZones& location) {
    std::vector<Zone*> zones;
    // Indices without a zone come back null and are passed over, so gaps in the numbering do no
    // harm.
    for (int index = 1; index < 64; ++index) {
        Zone* zone = location.GetLocationZone(index);
        if (zone && !zone->IsLocked && !zone->IsHubZone && !zone->IsHubContentZone &&
            zone->ZoneVariant != ZoneVariant::Bridge)
            zones.push_back(zone);
    }
    return zones;
}

// Brings the living monsters back up to kMonsters, released in turn at the outer zones.
int TopUpMonsters(EnemiesController& controller, const std::vector<Zone*>& zones,
                  const std::vector<EnemyType>& kinds) {
    int released = 0;
    // The living are counted once, then each release adds one: with 47 alive, three are released.
    // Both lists are indexed by remainder and must not be empty, which the benchmark checks before
    // its first call.
    for (int alive = controller.AliveCount(); alive < kMonsters; ++alive, ++released) {
        Enemy* enemy = controller.enemiesPool.GetFreeEnemy(kinds[released % kinds.size()]);
        // With no free enemy of the wanted kind the top-up stops short, and the next call tries
        // again.
        if (!enemy) break;
        enemy->Release(zones[released % zones.size()]->GetNode().Position());
        enemy->ChangeState(EnemyState::FindTarget);
    }
    return released;
}

// One frame of the Basic world at night: every zone up to the second ring open, the three main
// storages at level 2 with their six survivors at work, and 50 monsters on the navigation mesh
// hunting the hero, the survivors and the camp (the fallen are replaced once a second).
void BM_NightCampSixSurvivorsFiftyMonsters(benchmark::State& state) {
    test::HeadlessGame game(12, "bench_night");
    DependencyContainer& registry = game.App().Registry();
    // Waits at most 10 simulated seconds for the mesh, so a failed build ends in the error below
    // and not in an endless loop.
    for (float t = 0.0f; t < 10.0f && !registry.Navigation().IsBuilt(); t += test::HeadlessGame::kStep)
        game.Frame();
    EnemiesController* controller = registry.EnemiesController;
    if (!game.InPlay() || !registry.Navigation().IsBuilt() || !controller || !registry.GlobalTimer ||
        !controller->enemiesStorageSO) {
        // SkipWithError only marks the run as failed; the return is what leaves the function.
        state.SkipWithError("the camp did not reach play with its navigation mesh and monsters");
        return;
    }
    RaiseStorages(game);
    registry.GlobalTimer->ChangeTimeOfDay(TimeOfDay::Night);
    game.Play(5.0f);
    const std::vector<Zone*> zones = OuterZones(*registry.CurrencyWorld);
    const std::vector<EnemyType> kinds =
        controller->enemiesStorageSO->GetEnemiesForZones(registry.CurrencyWorld->GetUnlockedZonesVariants());
    if (zones.empty() || kinds.empty()) {
        state.SkipWithError("no open zone outside the camp sends monsters");
        return;
    }
    TopUpMonsters(*controller, zones, kinds);
    game.Play(3.0f);

    double aliveSum = 0.0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) TopUpMonsters(*controller, zones, kinds);
        game.Frame();
        aliveSum += controller->AliveCount();
    }
    // A count taken after the last frame, while monstersAlive is the mean over the timed frames.
    state.counters["survivors"] = WorkingSurvivors(game);
    state.counters["monstersAlive"] = aliveSum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NightCampSixSurvivorsFiftyMonsters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
