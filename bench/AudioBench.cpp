#include <benchmark/benchmark.h>

#include "engine/audio/AudioDevice.h"
#include "game/presentation/SoundLibrary.h"
#include "game/presentation/SoundsStorage.h"

namespace eh {
namespace {

// Every sound of the game is synthesized at start-up: this is what that costs.
void BM_CreateGameSounds(benchmark::State& state) {
    auto device = AudioDevice::Silent();
    for (auto _ : state) {
        auto sounds = CreateGameSounds(*device);
        benchmark::DoNotOptimize(sounds->someSounds.data());
    }
}
BENCHMARK(BM_CreateGameSounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace eh
