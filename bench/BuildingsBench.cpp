/*
 * Times one refresh of a building's status bar over a scene, player record and price balance made
 * by hand, with no data loaded from disk. The components get pointers to those locals through one
 * SharedAssets and are linked to each other under an inactive parent, which is switched on once
 * the links are set. The loop then repeats the refresh on unchanged data.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/config/GameStorage.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"

namespace eh {
namespace {

// The refresh a building's panel gets every 0.1 s while the hero stands at it: prices rebuilt from
// the balance and the record, lines filled, the reward offer chosen.
void BM_BuildPanelRefresh(benchmark::State& state) {
    Scene scene;
    DependencyContainer registry;
    PlayerStorage storage;
    storage.concretePlayerData = std::make_unique<PlayerData>();
    storage.concretePlayerData->playerInventory.AddResource(ResourceType::Wood, 50);
    GameStorage config;
    SharedAssets assets{.dependencyContainer = &registry, .playerStorage = &storage, .gameStorage = &config};
    std::vector<BuildResources> levels;
    // Prices climb with the index: the first entry asks 20 wood, 5 rock and 1 balk, the last (i =
    // 5) 120, 55 and 26.
    for (int i = 0; i < 6; ++i)
        levels.push_back(BuildResources{false,
                                        {{ResourceType::Wood, 20 * (i + 1)},
                                         {ResourceType::Rock, 10 * i + 5},
                                         {ResourceType::Balk, 5 * i + 1}}});
    config.GameParameters().BuildBalances.buildUpgrades.push_back(BuildUpgrade{BuildType::MainBuild, levels});
    Node* holder = scene.CreateNode("holder");
    // Off until the type and the links between building and bar are set, so neither goes live half
    // wired.
    holder->SetActive(false);
    Node* node = scene.CreateNode("MainBuild", holder);
    auto* build = AddWired<Build>(*node, assets);
    build->BuildType = BuildType::MainBuild;
    auto* bar = AddWired<StatusBarBuild>(*node->CreateChild("StatusBar"), assets);
    bar->parentBuild = build;
    build->StatusBarBuild = bar;
    holder->SetActive(true);
    build->LoadBuild();
    for (auto _ : state) {
        build->UpdateStatusBar();
        benchmark::DoNotOptimize(bar->needResource);
    }
}
BENCHMARK(BM_BuildPanelRefresh);

}  // namespace
}  // namespace eh
