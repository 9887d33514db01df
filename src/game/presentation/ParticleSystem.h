#pragma once

// ParticleSystem: the CPU simulation of one effect. It needs no renderer: it ages and moves its
// particles and writes them out as sprites for whatever draws them.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/BillboardSet.h"

namespace eh {

struct ParticleEmitter;
struct ParticleTemplate;

struct Particle {
    glm::vec3 position{0.0f};  // world space: a moved effect leaves its particles behind
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.1f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    std::uint32_t emitter = 0;  // index into the template's emitters
};

class ParticleSystem {
public:
    // Reserves room for the template's particles so that playing it allocates nothing.
    void SetTemplate(const ParticleTemplate* particleTemplate);
    const ParticleTemplate* Template() const { return template_; }
    void SetSeed(std::uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }

    // Starts every emitter at `origin`, turned by `rotation`, colours multiplied by `tint`.
    // Particles of an earlier play keep living.
    void Play(const glm::vec3& origin, const glm::quat& rotation, const glm::vec4& tint);
    void Stop();  // removes every particle and pending burst
    void Simulate(float deltaTime);

    bool IsAlive() const { return !particles_.empty() || !bursts_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Replaces the contents of both lists with this frame's sprites; a missing list drops its sprites.
    void WriteSprites(std::vector<Sprite>* alpha, std::vector<Sprite>* additive) const;

private:
    struct PendingBurst {
        glm::vec3 origin{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec4 tint{1.0f};
        float wait = 0.0f;
        std::uint32_t emitter = 0;
        int remaining = 1;
    };

    void AdvanceBursts(float deltaTime);
    void Emit(const PendingBurst& burst);
    void Spawn(const ParticleEmitter& emitter, const PendingBurst& burst);
    void Integrate(float deltaTime);
    glm::vec3 Direction(const ParticleEmitter& emitter);
    glm::vec3 InsideBall();
    float Random01();
    float Range(float min, float max) { return min + (max - min) * Random01(); }

    const ParticleTemplate* template_ = nullptr;
    std::vector<Particle> particles_;
    std::vector<PendingBurst> bursts_;
    std::uint32_t state_ = 0x9E3779B9u;  // effects draw from their own generator, not the game's
};

}  // namespace eh
