/*
 * Simulates one effect on the CPU as two unordered lists, pending bursts and live particles, which
 * index the emitters of the template set beforehand. Play queues a burst per emitter, and
 * AdvanceBursts turns due ones into particles through Emit and Spawn. Simulate then moves and
 * retires those particles, and WriteSprites converts the survivors without changing them. A
 * template has to be set before Play does anything, and it must outlive its use here because just
 * the pointer is kept.
 */
#include "game/presentation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "game/presentation/ParticleTemplates.h"

namespace eh {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Any two unit vectors that make a right-handed basis with `axis`.
void Basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    // A helper parallel to the axis would give a zero cross product and a NaN from normalize, so a
    // nearly vertical axis switches to x.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

void ParticleSystem::SetTemplate(const ParticleTemplate* particleTemplate) {
    template_ = particleTemplate;
    // Old particles and bursts hold indices into the previous template's emitters, so they cannot
    // survive the change.
    particles_.clear();
    bursts_.clear();
    if (!template_) return;
    // Twice the template's maximum leaves room for a second play overlapping the first.
    particles_.reserve(static_cast<std::size_t>(template_->MaxParticles()) * 2);
    bursts_.reserve(template_->emitters.size() * 2);
}

void ParticleSystem::Play(const glm::vec3& origin, const glm::quat& rotation, const glm::vec4& tint) {
    if (!template_) return;
    for (std::uint32_t i = 0; i < template_->emitters.size(); ++i) {
        const ParticleEmitter& emitter = template_->emitters[i];
        // The burst copies the placement and tint, so its delayed repeats still fire where this
        // play was asked for.
        bursts_.push_back(PendingBurst{origin, rotation, tint, emitter.delay, i, emitter.repeat});
    }
    AdvanceBursts(0.0f);  // undelayed bursts show on the frame they are asked for
}

void ParticleSystem::Stop() {
    particles_.clear();
    bursts_.clear();
}

void ParticleSystem::Simulate(float deltaTime) {
    // Being alive also implies a template, since Play refuses to queue without one; the two steps
    // below dereference it unchecked.
    if (!IsAlive()) return;
    // Moving first leaves particles born in this step at age 0, so they are first drawn where they
    // spawned.
    Integrate(deltaTime);
    AdvanceBursts(deltaTime);
}

void ParticleSystem::AdvanceBursts(float deltaTime) {
    for (std::size_t i = 0; i < bursts_.size();) {
        PendingBurst& burst = bursts_[i];
        burst.wait -= deltaTime;
        // A long frame catches up on several repeats. With interval 0.1, two repeats left and wait
        // 0.1, a step of 0.25 gives -0.15, fires, gives -0.05 and fires again.
        while (burst.remaining > 0 && burst.wait <= 0.0f) {
            Emit(burst);
            --burst.remaining;
            burst.wait += template_->emitters[burst.emitter].interval;
        }
        if (burst.remaining == 0) {
            // The last burst fills the gap, so the index stays put to visit it next.
            burst = bursts_.back();
            bursts_.pop_back();
        } else {
            ++i;
        }
    }
}

void ParticleSystem::Emit(const PendingBurst& burst) {
    const ParticleEmitter& emitter = template_->emitters[burst.emitter];
    // Adding 0.999 before flooring gives the top count a fair share: 3 to 5 draws from 3 up to
    // 5.999 and yields 3, 4 or 5.
    const int count = static_cast<int>(std::floor(Range(emitter.count.min, emitter.count.max + 0.999f)));
    for (int n = 0; n < count; ++n)
        Spawn(emitter, burst);
}

void ParticleSystem::Spawn(const ParticleEmitter& emitter, const PendingBurst& burst) {
    Particle p;
    p.position = burst.origin + burst.rotation * (InsideBall() * emitter.radius);
    p.velocity = burst.rotation * Direction(emitter) * Range(emitter.speed.min, emitter.speed.max);
    p.color = glm::mix(emitter.colorA, emitter.colorB, Random01()) * burst.tint;
    p.size = Range(emitter.size.min, emitter.size.max);
    p.rotation = Random01() * kTwoPi;
    p.spin = Range(emitter.spin.min, emitter.spin.max);
    p.lifetime = Range(emitter.lifetime.min, emitter.lifetime.max);
    p.emitter = burst.emitter;
    particles_.push_back(p);
}

void ParticleSystem::Integrate(float deltaTime) {
    const std::vector<ParticleEmitter>& emitters = template_->emitters;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const ParticleEmitter& emitter = emitters[p.emitter];
        p.velocity.y -= kGravity * emitter.gravity * deltaTime;
        // Without the clamp, drag 5 over 0.3 s would give -0.5 and throw the particle backwards.
        p.velocity *= std::max(0.0f, 1.0f - emitter.drag * deltaTime);
        p.position += p.velocity * deltaTime;
        p.rotation += p.spin * deltaTime;
        ++i;
    }
}

void ParticleSystem::WriteSprites(std::vector<Sprite>* alpha, std::vector<Sprite>* additive) const {
    if (alpha) alpha->clear();
    if (additive) additive->clear();
    if (!template_) return;
    for (const Particle& p : particles_) {
        const ParticleEmitter& emitter = template_->emitters[p.emitter];
        std::vector<Sprite>* out = emitter.additive ? additive : alpha;
        if (!out) continue;
        const float t = p.age / p.lifetime;
        float fade = Lerp(emitter.alphaOverLife.min, emitter.alphaOverLife.max, t);
        // With fadeIn 0.5 and alpha going from 1 to 0, a particle at t 0.25 gets 0.75 * 0.5 =
        // 0.375.
        if (emitter.fadeIn > 0.0f && t < emitter.fadeIn) fade *= t / emitter.fadeIn;
        Sprite sprite;
        sprite.position = p.position;
        sprite.size = p.size * Lerp(emitter.sizeOverLife.min, emitter.sizeOverLife.max, t);
        sprite.color = glm::vec4(glm::vec3(p.color), p.color.a * std::clamp(fade, 0.0f, 1.0f));
        sprite.rotation = p.rotation;
        sprite.shape = emitter.sprite;
        out->push_back(sprite);
    }
}

glm::vec3 ParticleSystem::Direction(const ParticleEmitter& emitter) {
    switch (emitter.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            // An even z with an even angle spreads directions uniformly over the sphere; the
            // hemisphere mirrors those facing away from its direction.
            const float z = Range(-1.0f, 1.0f);
            const float phi = Random01() * kTwoPi;
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            glm::vec3 d(r * std::cos(phi), r * std::sin(phi), z);
            if (emitter.shape == EmitterShape::Hemisphere && glm::dot(d, emitter.direction) < 0.0f) d = -d;
            return d;
        }
        case EmitterShape::Cone:
            break;
    }
    // Picking the cosine evenly, not the angle, avoids crowding at the axis: spread 60 draws from
    // 1 to 0.5, and the midpoint 0.75 is about 41 degrees.
    const float cosTheta = Lerp(1.0f, std::cos(glm::radians(emitter.spread)), Random01());
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random01() * kTwoPi;
    glm::vec3 u, v;
    Basis(emitter.direction, u, v);
    return emitter.direction * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

glm::vec3 ParticleSystem::InsideBall() {
    for (;;) {
        const glm::vec3 p(Range(-1, 1), Range(-1, 1), Range(-1, 1));
        // Points in the cube's corners are redrawn, which keeps the ball evenly filled; about half
        // of the tries succeed.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

float ParticleSystem::Random01() {
    // xorshift32: plenty for looks, and cheap.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result reaches 0 but stays below 1. A zero
    // state would stay zero for good, which is why SetSeed replaces it.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eh
