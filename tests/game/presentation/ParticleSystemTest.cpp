/*
 * Drives ParticleSystem directly, without a scene or a pool: set a template, Play at a place with
 * a turn and a tint, then Simulate by hand-picked steps. The emitters are stripped of randomness,
 * so ages, velocities, burst counts and colours can be worked out on paper. WriteSprites is the
 * way out, sorting the living particles into an alpha-blended and an additive list.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/presentation/ParticleSystem.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {
namespace {

// The identity turn; the real part w comes first in this constructor.
constexpr glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// One emitter of `count` particles that all live `lifetime` seconds and fly straight up.
ParticleTemplate StraightUp(int count, float lifetime, float speed = 1.0f) {
    ParticleEmitter e;
    // Each range has equal ends, so whatever is drawn from it is the given value.
    e.count = {static_cast<float>(count), static_cast<float>(count)};
    e.lifetime = {lifetime, lifetime};
    e.speed = {speed, speed};
    e.size = {0.2f, 0.2f};
    // A cone with no spread and no radius starts every particle at the origin of the effect and
    // sends it straight along +y.
    e.shape = EmitterShape::Cone;
    e.spread = 0.0f;
    e.radius = 0.0f;
    ParticleTemplate t;
    t.emitters.push_back(e);
    t.duration = lifetime;
    return t;
}

TEST(ParticleSystemTest, ParticlesAgeAndDieAtTheEndOfTheirLifetime) {
    const ParticleTemplate t = StraightUp(5, 0.5f);
    ParticleSystem system;
    system.SetTemplate(&t);
    // A template alone does not bring the system to life; that takes a Play.
    EXPECT_FALSE(system.IsAlive());

    system.Play(glm::vec3(1, 2, 3), kNoTurn, glm::vec4(1.0f));
    ASSERT_EQ(system.ParticleCount(), 5u) << "an undelayed burst shows at once";
    system.Simulate(0.3f);
    ASSERT_EQ(system.ParticleCount(), 5u);
    for (const Particle& p : system.Particles()) {
        EXPECT_FLOAT_EQ(p.age, 0.3f);
        // Started at y = 2 with speed 1, so after 0.3 s it is at 2 + 0.3 = 2.3.
        EXPECT_NEAR(p.position.y, 2.3f, 1e-4f) << "flies along its velocity";
    }
    // Total age is now 0.55 s, beyond the 0.5 s life; with no particles and no bursts left, the
    // system is no longer alive.
    system.Simulate(0.25f);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystemTest, GravityPullsAndDragSlows) {
    struct Case {
        const char* name;
        float gravity, drag;
        glm::vec3 velocityAfterStep;
    };
    // Gravity is a multiple of 9.81 downwards: 1 − 0.981 = 0.019 for the first case, and 1 +
    // 0.4905 = 1.4905 for the negative one, which rises. Drag takes a linear share per step, 1 − 2
    // · 0.1 = 0.8; an exponential decay would give about 0.819 and fail the tolerance.
    const Case cases[] = {
        {"gravity", 1.0f, 0.0f, {0.0f, 1.0f - 9.81f * 0.1f, 0.0f}},
        {"rising smoke", -0.5f, 0.0f, {0.0f, 1.0f + 9.81f * 0.05f, 0.0f}},
        {"drag", 0.0f, 2.0f, {0.0f, 0.8f, 0.0f}},
    };
    for (const Case& c : cases) {
        ParticleTemplate t = StraightUp(1, 5.0f);
        t.emitters[0].gravity = c.gravity;
        t.emitters[0].drag = c.drag;
        ParticleSystem system;
        system.SetTemplate(&t);
        system.Play(glm::vec3(0.0f), kNoTurn, glm::vec4(1.0f));
        // A single step, because the expected velocities are those after one update of 0.1 s.
        system.Simulate(0.1f);
        const glm::vec3 v = system.Particles()[0].velocity;
        EXPECT_NEAR(v.y, c.velocityAfterStep.y, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), 0.0f, 1e-5f) << c.name;
    }
}

TEST(ParticleSystemTest, DelayedAndRepeatedBurstsFireOnTime) {
    ParticleTemplate t = StraightUp(3, 5.0f);
    // Bursts of three are due at 0.2, 0.3 and 0.4 s. The 5 s life lets none die meanwhile, so the
    // count shows the bursts alone.
    t.emitters[0].delay = 0.2f;
    t.emitters[0].repeat = 3;
    t.emitters[0].interval = 0.1f;
    ParticleSystem system;
    system.SetTemplate(&t);
    system.Play(glm::vec3(0.0f), kNoTurn, glm::vec4(1.0f));
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_TRUE(system.IsAlive()) << "a pending burst keeps the system alive";
    // Samples fall midway between bursts, so small rounding in the summed time cannot move a burst
    // across one; the repeated 9 shows that no fourth burst follows.
    const std::size_t expected[] = {0, 3, 6, 9, 9};  // after 0.15, 0.25, 0.35, 0.45, 0.55 s
    system.Simulate(0.15f);
    EXPECT_EQ(system.ParticleCount(), expected[0]);
    for (int step = 1; step < 5; ++step) {
        system.Simulate(0.1f);
        EXPECT_EQ(system.ParticleCount(), expected[step]) << "step " << step;
    }
}

TEST(ParticleSystemTest, PlayTurnsTheEmitterAndTintsTheColours) {
    ParticleTemplate t = StraightUp(4, 1.0f, 2.0f);
    // The tint multiplies each channel: (1, 0.5, 1, 1) times (0.5, 1, 0, 0.5) gives (0.5, 0.5, 0,
    // 0.5).
    t.emitters[0].colorA = t.emitters[0].colorB = glm::vec4(1.0f, 0.5f, 1.0f, 1.0f);
    ParticleSystem system;
    system.SetTemplate(&t);
    const glm::quat quarterAboutZ = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    system.Play(glm::vec3(0.0f), quarterAboutZ, glm::vec4(0.5f, 1.0f, 0.0f, 0.5f));
    // Checked straight after Play, without a step, so turn and tint must be applied when the
    // particles are born.
    for (const Particle& p : system.Particles()) {
        EXPECT_NEAR(p.velocity.x, -2.0f, 1e-4f) << "up turned a quarter about z points along -x";
        EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4f);
        EXPECT_NEAR(p.color.r, 0.5f, 1e-5f);
        EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
        EXPECT_NEAR(p.color.b, 0.0f, 1e-5f);
        EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    }
}

TEST(ParticleSystemTest, SpritesFollowSizeAndAlphaOverLifeAndSplitByBlending) {
    ParticleTemplate t = StraightUp(2, 1.0f);
    t.emitters[0].sizeOverLife = {1.0f, 3.0f};
    t.emitters[0].alphaOverLife = {1.0f, 0.0f};
    t.emitters[0].sprite = SpriteShape::Spark;
    // Copied after the shared settings are made, so the glow has the same life, size and shape;
    // its differing count, 3 against 2, tells which list its sprites went to.
    ParticleEmitter glow = t.emitters[0];
    glow.count = {3.0f, 3.0f};
    glow.additive = true;
    glow.fadeIn = 0.5f;
    glow.alphaOverLife = {1.0f, 1.0f};
    t.emitters.push_back(glow);

    ParticleSystem system;
    system.SetTemplate(&t);
    system.Play(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec4(1.0f));
    // A quarter of the 1 s life. Size is scaled by 1 + 0.25 · (3 − 1) = 1.5 and alpha falls to 1 −
    // 0.25 = 0.75, while the glow is 0.25 / 0.5 = half faded in.
    system.Simulate(0.25f);
    std::vector<Sprite> alpha, additive;
    system.WriteSprites(&alpha, &additive);
    ASSERT_EQ(alpha.size(), 2u);
    ASSERT_EQ(additive.size(), 3u);
    EXPECT_NEAR(alpha[0].size, 0.2f * 1.5f, 1e-4f);
    EXPECT_NEAR(alpha[0].color.a, 0.75f, 1e-4f);
    EXPECT_EQ(alpha[0].shape, SpriteShape::Spark);
    EXPECT_NEAR(additive[0].color.a, 0.5f, 1e-4f) << "halfway through its fade-in";

    system.WriteSprites(nullptr, &additive);
    // Still 3 and not 6, so WriteSprites replaces what the list held and does not append to it.
    EXPECT_EQ(additive.size(), 3u) << "a missing list only drops its own sprites";
}

}  // namespace
}  // namespace eh
