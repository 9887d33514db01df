/*
 * Times the tween engine in two situations: a steady load of 2500 endless tweens with 100
 * sequences, and a stream of 50 new short tweens per frame. Both drive the engine directly through
 * Update with a fixed step, without ticking the scene. Tweens are started through static functions
 * that take no engine object, so the Tweens instance is constructed first.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"

namespace eh {
namespace {

constexpr float kFrame = 1.0f / 120.0f;

// The game's mix: flights, pops, idle shakes, spins and value counters, all endless so the load stays
// constant, plus 100 looping sequences of two steps and a callback.
void StartTweenLoad(Scene& scene, std::vector<float>& values) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 500; ++i)
        nodes.push_back(scene.CreateNode("tweened"));
    // Sized once before any tween starts, because the value tweens keep references to its
    // elements. Resizing it later would leave them pointing at freed memory.
    values.assign(500, 0.0f);
    for (int i = 0; i < 2500; ++i) {
        // 500 is a multiple of 5, so a node gets the same kind of tween each time it comes round.
        // Node 0 gets i = 0, 500, 1000, 1500 and 2000, which are all moves.
        Node* node = nodes[static_cast<std::size_t>(i) % nodes.size()];
        // Durations run from 0.5 s to just under 3 s and all differ, so the loops don't restart
        // together and the work is spread over the frames.
        const float duration = 0.5f + 0.001f * static_cast<float>(i);
        switch (i % 5) {
            case 0:
                Tweens::Move(node, {1, 2, 3}, duration).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Scale(node, 1.2f, duration).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tweens::ShakeRotation(node, duration, 0.3f, 1).SetLoops(-1, LoopType::Incremental);
                break;
            case 3:
                Tweens::LocalRotate(node, {0, 180, 0}, duration, RotateMode::FastBeyond360)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            case 4: {
                // Here i is 4, 9, 14 and so on up to 2499, so i / 5 gives each counter its own
                // element from 0 to 499.
                float& value = values[static_cast<std::size_t>(i / 5)];
                Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 100.0f, duration)
                    .SetEase(Ease::Flash)
                    .SetLoops(-1, LoopType::Restart);
                break;
            }
        }
    }
    for (int i = 0; i < 100; ++i) {
        Node* node = nodes[static_cast<std::size_t>(i)];
        // The sequences use the first 100 nodes, on top of the tweens above. One loop lasts 0.4 s,
        // and the empty callback is there so that the cost of calling one is included.
        Tweens::Sequence()
            .Append(Tweens::LocalMoveY(node, 1.5f, 0.3f).SetEase(Ease::Flash))
            .Append(Tweens::LocalMoveY(node, 0.0f, 0.1f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
}

void BM_TweenFrame2500And100Sequences(benchmark::State& state) {
    Scene scene;
    Tweens tweens(scene);
    // Matches the load started below, 2500 tweens and 100 sequences, so room for them is asked for
    // in advance.
    tweens.SetCapacity(2500, 100);
    std::vector<float> values;
    StartTweenLoad(scene, values);
    for (int i = 0; i < 10; ++i)
        tweens.Update(kFrame, kFrame);  // every tween started
    for (auto _ : state)
        tweens.Update(kFrame, kFrame);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenFrame2500And100Sequences)->Unit(benchmark::kMillisecond);

// Resource flights: 50 short tweens created each frame and finishing after 0.2 s, on top of nothing.
void BM_TweenCreateAndFinish50PerFrame(benchmark::State& state) {
    Scene scene;
    Tweens tweens(scene);
    tweens.SetCapacity(2500, 100);
    std::vector<Node*> nodes;
    // The same 50 nodes are used in every frame, so creating nodes isn't part of the measurement.
    for (int i = 0; i < 50; ++i)
        nodes.push_back(scene.CreateNode("flight"));
    int finished = 0;
    for (auto _ : state) {
        for (Node* node : nodes) {
            Tweens::Kill(node);
            Tweens::LocalMove(node, {0, 1, 0}, 0.2f).OnComplete([&finished] { ++finished; });
        }
        tweens.Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(finished);
}
BENCHMARK(BM_TweenCreateAndFinish50PerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
