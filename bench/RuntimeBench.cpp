/*
 * Times one scene tick with 10,000 updating components, and one with 10,000 coroutines that each
 * wake once a frame. Both benchmarks reset the clock and tick once before the timed loop, which
 * keeps first-tick work out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {
namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;
    void Update() override { angle += Time::deltaTime; }
};

class Sleeper : public Component {
public:
    int wakes = 0;
    // Never returns: each resume adds one to the shared counter and suspends again until the next
    // frame.
    Routine Loop() {
        for (;;) {
            ++wakes;
            co_await NextFrame();
        }
    }
};

void BM_RuntimeFrameWith10kComponents(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    for (int i = 0; i < 10000; ++i)
        scene.CreateNode("n")->AddComponent<Spinner>();
    scene.Tick(1.0f / 60.0f);
    for (auto _ : state)
        scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_RuntimeFrameWith10kComponents)->Unit(benchmark::kMillisecond);

void BM_Runtime10kRoutinesResumedPerFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Sleeper* s = scene.CreateNode("s")->AddComponent<Sleeper>();
    for (int i = 0; i < 10000; ++i)
        s->StartRoutine(s->Loop());
    scene.Tick(1.0f / 60.0f);
    for (auto _ : state)
        scene.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(s->wakes);
}
BENCHMARK(BM_Runtime10kRoutinesResumedPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eh
