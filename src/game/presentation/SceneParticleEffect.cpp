/*
 * Runs one particle system on a scene node and copies its particles into up to two billboard sets,
 * one for alpha and one for additive blending. Enabling the node starts a play, Update advances it
 * and counts down its duration, and disabling clears it. Without a template nothing is created or
 * played.
 */
#include "game/presentation/SceneParticleEffect.h"

#include "engine/render/BillboardSet.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {

SceneParticleEffect::SceneParticleEffect(const ParticleTemplate* particleTemplate, bool loopValue)
    : loop(loopValue) {
    particleSystem.SetTemplate(particleTemplate);
}

SceneParticleEffect* SceneParticleEffect::Attach(Node& node, const ParticleTemplate* particleTemplate,
                                                 bool loop) {
    if (auto* existing = node.GetComponent<SceneParticleEffect>()) return existing;
    auto* effect = node.AddComponent<SceneParticleEffect>(particleTemplate, loop);
    // Set after AddComponent, so an OnEnable that runs while the component is being added finds it
    // false and does not play. Later enables do.
    effect->armed_ = true;
    return effect;
}

void SceneParticleEffect::Awake() {
    const ParticleTemplate* t = particleSystem.Template();
    if (!t) return;
    if (t->UsesAlpha()) alphaRenderer = GetNode().AddComponent<BillboardSet>();
    if (t->UsesAdditive()) {
        additiveRenderer = GetNode().AddComponent<BillboardSet>();
        additiveRenderer->additive = true;
    }
    // Room for twice the template's maximum, so 30 particles reserve 60 sprites and the lists need
    // not grow during play.
    const std::size_t capacity = static_cast<std::size_t>(t->MaxParticles()) * 2;
    if (alphaRenderer) alphaRenderer->sprites.reserve(capacity);
    if (additiveRenderer) additiveRenderer->sprites.reserve(capacity);
}

void SceneParticleEffect::OnEnable() {
    if (armed_) Play();
}

void SceneParticleEffect::OnDisable() {
    // Stopping comes before the write, so the sprite lists are rewritten from the stopped system.
    particleSystem.Stop();
    playLeft_ = 0.0f;
    WriteRenderers();
}

void SceneParticleEffect::Play() {
    const ParticleTemplate* t = particleSystem.Template();
    if (!t) return;
    particleSystem.Play(GetNode().Position(), GetNode().Rotation(), glm::vec4(1.0f));
    playLeft_ = t->duration;
    ++playCount_;
    WriteRenderers();
}

void SceneParticleEffect::Update() {
    // Most of the time nothing plays: a building waits for its next level.
    if (playLeft_ <= 0.0f && !particleSystem.IsAlive()) return;
    particleSystem.Simulate(Time::deltaTime);
    // With a duration of 1.0 and frames of 0.4 the time left goes 0.6, 0.2, -0.2, and the third
    // frame restarts a looping effect with the full duration. A duration of zero never gets here,
    // so it plays once per enable even when looping.
    if (playLeft_ > 0.0f) {
        playLeft_ -= Time::deltaTime;
        if (playLeft_ <= 0.0f && loop) Play();
    }
    WriteRenderers();
}

void SceneParticleEffect::WriteRenderers() {
    if (!GetScene().VisualsShown()) return;
    particleSystem.WriteSprites(alphaRenderer ? &alphaRenderer->sprites : nullptr,
                                additiveRenderer ? &additiveRenderer->sprites : nullptr);
}

}  // namespace eh
