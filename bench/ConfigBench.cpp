#include <benchmark/benchmark.h>

#include "game/config/GameData.h"

namespace eh {
namespace {

// Property values are read by the hero, survivors, towers and walls many times a frame.
void BM_CurrentPropertyValue(benchmark::State& state) {
    GameData data;
    LoadGameData(EH_DATA_DIR, data);
    FixedBalanceProgress progress;
    for (const BuildUpgrade& upgrade : data.BuildBalances().buildUpgrades)
        progress.SetBuildLevel(upgrade.BuildType, 3);
    data.Bind(&progress);
    int i = 0;
    for (auto _ : state) {
        const auto type = static_cast<PlayerPropertyType>(i++ % 14);
        benchmark::DoNotOptimize(data.BuildBalances().GetCurrencyPropertyValue(type));
    }
}
BENCHMARK(BM_CurrentPropertyValue);

void BM_LoadGameData(benchmark::State& state) {
    for (auto _ : state) {
        GameData data;
        LoadGameData(EH_DATA_DIR, data);
        benchmark::DoNotOptimize(&data);
    }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eh
