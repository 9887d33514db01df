#pragma once

// The authored particle effects (data/config/particles.json): one template per ParticleType, each a
// few emitters that fire bursts of camera-facing sprites.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/BillboardSet.h"
#include "game/core/Enums.h"

namespace eh {

class DataNode;

// Where an emitter's particles start and which way they fly, in the effect's own space (+y up).
enum class EmitterShape { Sphere, Hemisphere, Cone };

// [min, max] for values picked at random; [at birth, at death] for values over a particle's life.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// One burst of particles (repeated `repeat` times, `interval` apart, after `delay`).
struct ParticleEmitter {
    FloatRange count{10.0f, 10.0f};  // whole particles per burst, picked in [min, max]
    float delay = 0.0f;
    int repeat = 1;
    float interval = 0.1f;

    FloatRange lifetime{0.5f, 1.0f};
    FloatRange speed{1.0f, 2.0f};
    FloatRange size{0.1f, 0.2f};
    FloatRange spin{0.0f, 0.0f};  // radians per second
    glm::vec4 colorA{1.0f};       // each particle takes a colour between the two
    glm::vec4 colorB{1.0f};

    EmitterShape shape = EmitterShape::Hemisphere;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // the cone's axis
    float spread = 30.0f;                   // the cone's half angle, degrees
    float radius = 0.1f;                    // particles start inside this ball

    float gravity = 0.0f;                  // times 9.81 m/s² downwards (negative: rises)
    float drag = 0.0f;                     // fraction of the speed lost per second
    FloatRange sizeOverLife{1.0f, 1.0f};   // size factor at birth and at death
    FloatRange alphaOverLife{1.0f, 0.0f};  // alpha factor at birth and at death
    float fadeIn = 0.0f;                   // fraction of life spent fading in from 0

    SpriteShape sprite = SpriteShape::SoftDot;
    bool additive = false;

    int MaxParticles() const;  // at most alive at once from this emitter
    float EmissionEnd() const;
};

struct ParticleTemplate {
    ParticleType particleType = ParticleType::DamageTree;
    float duration = 1.0f;  // how long a played effect stays busy
    std::vector<ParticleEmitter> emitters;
    std::string name;  // scene effects only

    int MaxParticles() const;
    bool UsesAdditive() const;
    bool UsesAlpha() const;
};

// The effects that belong to scene objects rather than to the pools: they play on a node of their
// own when it is switched on.
struct SceneEffects {
    static constexpr std::string_view BuildLevelUp = "BuildLevelUp";            // once, at a level-up
    static constexpr std::string_view WorkbenchShavings = "WorkbenchShavings";  // while the saw cuts
    static constexpr std::string_view MonsterDust = "MonsterDust";              // while a monster walks
    static constexpr std::string_view HorseBlood = "HorseBlood";                // the house's horse head
    static constexpr std::string_view FireplaceFlame = "FireplaceFlame";        // sparks and smoke of a fire

    static constexpr std::array<std::string_view, 5> All{BuildLevelUp, WorkbenchShavings, MonsterDust,
                                                         HorseBlood, FireplaceFlame};
    static bool IsKnown(std::string_view name) {
        for (std::string_view known : All)
            if (known == name) return true;
        return false;
    }
};

class ParticleTemplates {
public:
    int particlePoolSize = 10;
    std::vector<ParticleTemplate> templates;
    std::vector<ParticleTemplate> sceneEffects;

    // The first template of that type, or nullptr.
    const ParticleTemplate* Get(ParticleType particleType) const;
    const ParticleTemplate* GetSceneEffect(std::string_view name) const;

    // Reads { "particlePoolSize": n, "effects": [ { "ParticleType": ..., "emitters": [...] } ],
    // "sceneEffects": [ { "name": ..., "emitters": [...] } ] }; every ParticleType and every name of
    // SceneEffects needs its entry. Throws DataError naming the file and path of a fault.
    static ParticleTemplates FromData(const DataNode& root);
    static ParticleTemplates LoadFile(const std::string& path);
};

}  // namespace eh
