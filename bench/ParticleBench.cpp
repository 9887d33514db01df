/*
 * Measures particle effects at three depths: bare particle systems with their sprite output, the
 * controller inside a ticking scene, and that same controller with nothing playing. The first uses
 * a template made here, so its load is known; the other two load the game's own templates from the
 * data directory. Where effects play, finished ones are replaced as the loop goes, so that the
 * load stays level.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/ParticleObject.h"
#include "game/presentation/ParticleSystem.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {
namespace {

constexpr float kFrame = 1.0f / 120.0f;
constexpr int kEffects = 50;

// 40 particles an effect in two layers (chips and dust), long-lived so that 50 effects hold ~2000.
ParticleTemplate FortyParticles() {
    ParticleEmitter chips;
    // Both ends of the range are equal, which fixes the count: 25 chips and 15 dust make 40 an
    // effect, 2000 for 50 effects.
    chips.count = {25.0f, 25.0f};
    chips.lifetime = {4.0f, 5.0f};
    chips.speed = {1.0f, 3.0f};
    chips.shape = EmitterShape::Cone;
    chips.spread = 60.0f;
    chips.gravity = 0.2f;
    chips.drag = 0.5f;
    chips.spin = {-5.0f, 5.0f};
    chips.sizeOverLife = {1.0f, 0.5f};
    // A copy, so lifetime, speed, spread, drag, spin and size are shared with the chips; a change
    // made to chips below this line would not reach the dust.
    ParticleEmitter dust = chips;
    dust.count = {15.0f, 15.0f};
    dust.shape = EmitterShape::Hemisphere;
    dust.gravity = -0.05f;
    dust.additive = true;
    dust.fadeIn = 0.1f;
    return ParticleTemplate{ParticleType::RockHit, 4.0f, {chips, dust}};
}

void BM_ParticleSimulate50Effects(benchmark::State& state) {
    // The systems are given this template's address, so it is declared before them and outlives
    // them.
    const ParticleTemplate effect = FortyParticles();
    std::vector<ParticleSystem> systems(kEffects);
    std::vector<std::vector<Sprite>> alpha(kEffects), additive(kEffects);
    for (int i = 0; i < kEffects; ++i) {
        systems[i].SetTemplate(&effect);
        // Seeds 1 to 50, a different one for each system and the same from run to run.
        systems[i].SetSeed(static_cast<std::uint32_t>(i + 1));
        systems[i].Play(glm::vec3(static_cast<float>(i), 0, 0), glm::quat(1, 0, 0, 0), glm::vec4(1.0f));
    }
    std::size_t particles = 0;
    for (auto _ : state) {
        // Cleared every frame, so the counter shows the particles of the last frame and not a
        // running sum.
        particles = 0;
        for (int i = 0; i < kEffects; ++i) {
            ParticleSystem& system = systems[i];
            // A system that has died out is played again at its old place before it is simulated,
            // so no frame runs with fewer than 50 effects.
            if (!system.IsAlive())
                system.Play(glm::vec3(static_cast<float>(i), 0, 0), glm::quat(1, 0, 0, 0), glm::vec4(1.0f));
            system.Simulate(kFrame);
            system.WriteSprites(&alpha[i], &additive[i]);
            particles += system.ParticleCount();
        }
        benchmark::DoNotOptimize(alpha.data());
    }
    state.counters["particles"] = static_cast<double>(particles);
}
BENCHMARK(BM_ParticleSimulate50Effects)->Unit(benchmark::kMillisecond);

// The game's own effects through the controller and the scene's frame: 50 kept playing at once,
// drawn (1) or in a run without a window (0).
void BM_ParticleControllerFrame(benchmark::State& state) {
    Time::Reset();
    auto templates = std::make_shared<const ParticleTemplates>(
        ParticleTemplates::LoadFile(std::string(EH_DATA_DIR) + "/config/particles.json"));
    Scene scene;
    scene.SetVisualsShown(state.range(0) != 0);
    auto* controller = scene.CreateNode("ParticleController")->AddComponent<ParticleController>(templates);
    // One tick before the first effect is played, so the controller's first frame in the scene
    // stays out of the timing.
    scene.Tick(kFrame);
    std::size_t next = 0;
    const auto& types = AllValues<ParticleType>();
    auto keepFifty = [&] {
        // The playing count is read once and then counted up by hand: with 48 playing, two effects
        // are started.
        for (std::size_t playing = controller->PlayingCount(); playing < kEffects; ++playing) {
            // The index runs on between calls, so the types take turns across frames. It has
            // already moved on when the position is worked out, so the first effect stands at x =
            // 1.
            const ParticleType type = types[next++ % types.size()];
            controller->PlayParticle(glm::vec3(static_cast<float>(next % 40), 0, 0), type);
        }
    };
    keepFifty();
    std::size_t particles = 0;
    for (auto _ : state) {
        scene.Tick(kFrame);
        keepFifty();
        particles = 0;
        // Walks the whole pool, not just the effects now playing.
        for (const ParticleObject* effect : controller->ParticleObjects())
            particles += effect->particleSystem.ParticleCount();
    }
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["pool"] = static_cast<double>(controller->ParticleObjects().size());
}
BENCHMARK(BM_ParticleControllerFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A frame with every pooled effect asleep: what a quiet headless run pays.
void BM_ParticleControllerIdleFrame(benchmark::State& state) {
    Time::Reset();
    auto templates = std::make_shared<const ParticleTemplates>(
        ParticleTemplates::LoadFile(std::string(EH_DATA_DIR) + "/config/particles.json"));
    Scene scene;
    scene.CreateNode("ParticleController")->AddComponent<ParticleController>(templates);
    for (auto _ : state)
        scene.Tick(kFrame);
}
BENCHMARK(BM_ParticleControllerIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eh
